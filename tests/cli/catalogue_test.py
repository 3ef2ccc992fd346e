#!/usr/bin/python3
"""The catalogues po/<code>.po, as gettext's own checker reads them, against
the table of languages (platform/languages.cpp): every catalogue has its row
and every row but the first (the source language, whose texts are written
in the program) its catalogue; msgfmt -c (format and header checks) with
--statistics finds every message of each translated, none fuzzy and none
untranslated; and each gives its language's text for every text of
lesson/lesson_texts.h, lesson/explore_texts.h and
lesson/exploration_names.h and of the forms' captions.

Usage: catalogue_test.py SOURCE_DIR
"""

import glob
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import lesson_texts  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    source_dir = sys.argv[1]
    failures = []
    table = open(os.path.join(source_dir, "platform", "languages.cpp"), encoding="utf-8").read()
    rows = re.findall(r'\n *\.code = "([^"]*)"', table)
    pos = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(source_dir, "po", "*.po")))
    print("rows:", rows, "catalogues:", pos)
    if not rows:
        failures.append("no row in platform/languages.cpp")
    for code in pos:
        if code not in rows[1:]:
            failures.append("po/%s.po has no row in platform/languages.cpp" % code)
    for code in rows[1:]:
        if code not in pos:
            failures.append("the row %s has no catalogue po/%s.po" % (code, code))
    texts = {}
    for header in ("lesson_texts.h", "explore_texts.h", "exploration_names.h"):
        texts.update(lesson_texts(os.path.join(source_dir, "lesson", header)))
    captions = []
    for form in sorted(glob.glob(os.path.join(source_dir, "lesson", "form_*.dfm"))):
        captions += re.findall(r"Caption = '([^']*)'", open(form, encoding="utf-8").read())
    for code in pos:
        po = os.path.join(source_dir, "po", code + ".po")
        res = subprocess.run(["msgfmt", "-c", "--statistics", "-o", os.devnull, po],
                             env=dict(os.environ, LC_ALL="C"), capture_output=True, text=True)
        report = res.stderr.strip()
        print("msgfmt %s.po:" % code, report)
        if res.returncode != 0 or not re.fullmatch(r"\d+ translated messages?\.", report):
            failures.append("msgfmt -c --statistics %s.po: exit code %d: %s" % (code, res.returncode, report))
        translated = catalogue.translations(po)
        for text in list(texts.values()) + captions:
            if not translated.get((None, text)):
                failures.append("%s.po: nothing for %r" % (code, text))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
