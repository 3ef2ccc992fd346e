#!/usr/bin/python3
"""The catalogue of the program's texts, po/en.po, read for the build.

  catalogue.py invert en.po OUTPUT_DIR
      writes the Japanese catalogue of texts that are written in English
      (ja.po and LINGUAS): each English text becomes a source text and its
      Japanese the translation. The desktop entry and the AppStream metadata
      are written in English, as their readers expect of an untranslated
      text, and take their Japanese from here, so that po/en.po stays the
      one source of every text. Entries with a context, and a second
      Japanese for the same English, are left out.
  catalogue.py english en.po TEXT
      prints the English of a Japanese text (the Windows installer's).
"""

import os
import re
import sys


def entries(path):
    """The catalogue's entries, each {"msgctxt", "msgid", "msgstr"} as the
    file quotes them."""
    found, entry, field = [], {}, None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        m = re.match(r'(msgctxt|msgid|msgstr)\s+(".*")$', line)
        if m:
            if m.group(1) != "msgstr" and (field == "msgstr" or m.group(1) in entry):
                found.append(entry)
                entry = {}
            field = m.group(1)
            entry[field] = m.group(2)
        elif line.startswith('"') and field:
            entry[field] = entry[field][:-1] + line[1:]
        elif not line or line.startswith("#"):
            if field == "msgstr":
                found.append(entry)
                entry, field = {}, None
    if entry:
        found.append(entry)
    return found


def unquoted(text):
    """A quoted string of the file as the text it stands for."""
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text[1:-1])


def english(path):
    """{(context or None, Japanese): English}."""
    return {(unquoted(e["msgctxt"]) if "msgctxt" in e else None, unquoted(e["msgid"])): unquoted(e["msgstr"])
            for e in entries(path) if "msgid" in e and "msgstr" in e and e["msgid"] != '""'}


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "english":
        found = english(sys.argv[2]).get((None, sys.argv[3]))
        if not found:
            print("no English for %r" % sys.argv[3], file=sys.stderr)
            return 1
        print(found)
        return 0
    if len(sys.argv) != 4 or sys.argv[1] != "invert":
        print(__doc__)
        return 2
    source, out_dir = sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    lines = ['msgid ""', 'msgstr ""', '"Project-Id-Version: mordune\\n"', '"PO-Revision-Date: 2026-12-16 00:00+0000\\n"',
             '"Last-Translator: The Mordune developers\\n"', '"Language-Team: Japanese\\n"',
             '"Language: ja\\n"', '"MIME-Version: 1.0\\n"',
             '"Content-Type: text/plain; charset=UTF-8\\n"', '"Content-Transfer-Encoding: 8bit\\n"', ""]
    seen = set()
    for e in entries(source):
        if "msgctxt" in e or e.get("msgid") in (None, '""') or e.get("msgstr") in (None, '""'):
            continue
        if e["msgstr"] in seen:
            continue
        seen.add(e["msgstr"])
        lines += ["msgid " + e["msgstr"], "msgstr " + e["msgid"], ""]
    with open(os.path.join(out_dir, "ja.po"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    with open(os.path.join(out_dir, "LINGUAS"), "w", encoding="utf-8") as f:
        f.write("ja\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
