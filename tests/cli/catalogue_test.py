#!/usr/bin/python3
"""po/en.po, the English of every text, as gettext's own checker reads it:
msgfmt -c (format and header checks) with --statistics finds every message
translated, none fuzzy and none untranslated, and the catalogue gives English
for every text of lesson/lesson_texts.h and of the form's captions.

Usage: catalogue_test.py SOURCE_DIR
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import english_catalogue, lesson_texts  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    source_dir = sys.argv[1]
    po = os.path.join(source_dir, "po", "en.po")
    failures = []
    res = subprocess.run(["msgfmt", "-c", "--statistics", "-o", os.devnull, po],
                         env=dict(os.environ, LC_ALL="C"), capture_output=True, text=True)
    report = res.stderr.strip()
    print("msgfmt:", report)
    if res.returncode != 0 or not re.fullmatch(r"\d+ translated messages?\.", report):
        failures.append("msgfmt -c --statistics: exit code %d: %s" % (res.returncode, report))
    catalogue = english_catalogue(po)
    texts = lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h"))
    form = open(os.path.join(source_dir, "lesson", "form_main.dfm"), encoding="utf-8").read()
    captions = re.findall(r"Caption = '([^']*)'", form)
    for text in list(texts.values()) + captions:
        if not catalogue.get((None, text)):
            failures.append("no English for %r" % text)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
