#!/usr/bin/python3
"""Writes the texts of an installer's Start-menu entries in the code page of
its language.

wixl (0.101) writes every text of an installer in Windows' Western code page
whatever the package's Codepage says: a Chinese, Japanese or Vietnamese text
comes out empty, or stops it. So the package is built with plain texts in its
shortcuts, and this sets the database's code page (the _ForceCodepage table)
and then each text, which libmsi stores in that code page and Windows
Installer reads back in it.

Usage: msi-texts.py MSI CODEPAGE [SHORTCUT COLUMN TEXT]...
  SHORTCUT  the Id of a row of the Shortcut table
  COLUMN    Name or Description
  TEXT      the text, which the code page must hold

The installer's SQL knows no escape for a quote, so an apostrophe (') is
written as the typographic one (U+2019); a text that the code page cannot
hold is an error (exit code 1).
"""

import os
import subprocess
import sys
import tempfile
import unicodedata


def in_code_page(text, codepage):
    """The text in the characters of the code page: a letter it does not
    hold whole is written as the longest start of its decomposition that it
    holds, followed by the combining marks of the rest, as the Vietnamese
    code page writes "ế" as "ê" and a combining acute."""
    encoding = "cp%d" % codepage
    written = []
    for character in text:
        try:
            character.encode(encoding)
            written.append(character)
            continue
        except UnicodeEncodeError:
            pass
        parts = unicodedata.normalize("NFD", character)
        for length in range(len(parts), 0, -1):
            head = unicodedata.normalize("NFC", parts[:length])
            try:
                (head + parts[length:]).encode(encoding)
                written.append(head + parts[length:])
                break
            except UnicodeEncodeError:
                continue
        else:
            raise SystemExit("code page %d cannot hold %r of %r" % (codepage, character, text))
    return "".join(written)


def sql_text(text, codepage):
    try:
        "".encode("cp%d" % codepage)
    except LookupError:
        raise SystemExit("no such code page: %d" % codepage)
    return "'%s'" % in_code_page(text.replace("'", "\u2019"), codepage)


def main(argv):
    if len(argv) < 3 or (len(argv) - 3) % 3 != 0 or not argv[2].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    msi, codepage, triples = argv[1], int(argv[2]), argv[3:]
    queries = []
    for i in range(0, len(triples), 3):
        shortcut, column, text = triples[i:i + 3]
        if column not in ("Name", "Description") or not shortcut.isidentifier():
            print("not a shortcut's text: %s %s" % (shortcut, column), file=sys.stderr)
            return 2
        queries.append("UPDATE Shortcut SET %s=%s WHERE Shortcut='%s'" % (column, sql_text(text, codepage), shortcut))
    with tempfile.TemporaryDirectory() as folder:
        table = os.path.join(folder, "_ForceCodepage.idt")
        with open(table, "wb") as f:
            f.write(b"\r\n\r\n%d\t_ForceCodepage\r\n" % codepage)
        subprocess.run(["msibuild", msi, "-i", table], check=True)
    for query in queries:
        subprocess.run(["msibuild", msi, "-q", query], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
