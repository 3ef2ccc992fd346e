#!/usr/bin/python3
"""The catalogues of the program's texts, po/<code>.po, read for the build.
Each gives a language's text for every Japanese text of the program.

  catalogue.py desktop PO_DIR OUTPUT_DIR SOURCE CODE...
      writes the catalogues of texts that are written in English, one per
      language CODE but English (<code>.po, and LINGUAS naming them): each
      English text of po/en.po becomes a source text, and its translation is
      the same Japanese text in that language: as written for SOURCE, the
      language the program's texts are written in, and from po/<code>.po
      for the others. The desktop entry and the AppStream metadata are
      written in English, as their readers expect of an untranslated text,
      and take their other languages from here, so that po/ stays the one
      source of every text. Entries with a context, and a second Japanese
      for the same English, are left out.
  catalogue.py translate PO TEXT
      prints a catalogue's translation of a Japanese text.
  catalogue.py manifest MANIFEST OUTPUT CODE [PO]
      writes the web page's app manifest in the language CODE: the
      source language's MANIFEST with its lang set to CODE and, given the
      language's catalogue PO, its name and description translated (both
      must be) and its short name where the catalogue has one.
"""

import json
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


def translations(path):
    """{(context or None, Japanese): translation}."""
    return {(unquoted(e["msgctxt"]) if "msgctxt" in e else None, unquoted(e["msgid"])): unquoted(e["msgstr"])
            for e in entries(path) if "msgid" in e and "msgstr" in e and e["msgid"] != '""'}


# po/en.po's, read under the name its readers use.
english = translations


def quoted(text):
    """A text as the file quotes it."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def write_english_sources(po_dir, out_dir, source, codes):
    """The catalogues of texts written in English, one per language but
    English, and LINGUAS."""
    os.makedirs(out_dir, exist_ok=True)
    pairs, seen = [], set()
    for e in entries(os.path.join(po_dir, "en.po")):
        if "msgctxt" in e or e.get("msgid") in (None, '""') or e.get("msgstr") in (None, '""'):
            continue
        if e["msgstr"] in seen:
            continue
        seen.add(e["msgstr"])
        pairs.append((unquoted(e["msgid"]), unquoted(e["msgstr"])))
    languages = [code for code in codes if code != "en"]
    for code in languages:
        own = {} if code == source else translations(os.path.join(po_dir, code + ".po"))
        lines = ['msgid ""', 'msgstr ""', '"Project-Id-Version: mordune\\n"',
                 '"PO-Revision-Date: 2026-12-16 00:00+0000\\n"', '"Last-Translator: The Mordune developers\\n"',
                 '"Language: %s\\n"' % code, '"MIME-Version: 1.0\\n"',
                 '"Content-Type: text/plain; charset=UTF-8\\n"', '"Content-Transfer-Encoding: 8bit\\n"', ""]
        for japanese, in_english in pairs:
            text = japanese if code == source else own.get((None, japanese))
            if text:
                lines += ["msgid " + quoted(in_english), "msgstr " + quoted(text), ""]
        with open(os.path.join(out_dir, code + ".po"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    with open(os.path.join(out_dir, "LINGUAS"), "w", encoding="utf-8") as f:
        f.write("".join(code + "\n" for code in languages))


def write_manifest(source, output, code, po):
    """The page's app manifest in one language, from the source
    language's."""
    with open(source, encoding="utf-8") as f:
        manifest = json.load(f)
    if po:
        found = translations(po)
        for key, required in (("name", True), ("description", True), ("short_name", False)):
            text = found.get((None, manifest[key]))
            if text:
                manifest[key] = text
            elif required:
                raise SystemExit("no translation in %s for the manifest's %s %r" % (po, key, manifest[key]))
    manifest["lang"] = code
    with open(output, "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "translate":
        found = translations(sys.argv[2]).get((None, sys.argv[3]))
        if not found:
            print("no translation in %s for %r" % (sys.argv[2], sys.argv[3]), file=sys.stderr)
            return 1
        print(found)
        return 0
    if len(sys.argv) in (5, 6) and sys.argv[1] == "manifest":
        write_manifest(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) == 6 else None)
        return 0
    if len(sys.argv) >= 5 and sys.argv[1] == "desktop":
        write_english_sources(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
