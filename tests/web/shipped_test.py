#!/usr/bin/python3
"""The shipped pages hold nothing of the tests.

The probes through which the tests read the model (web_model_report.cpp and
the hooks of web_probe.js) are built into the test page, mordune-probe.html,
only. This reads the files that are shipped: the served page and its
WebAssembly, the single file, and the page inside the SCORM package, and
finds none of the probes' names in them; the test page must hold every one,
so that the names looked for are the probes' own.

Usage: shipped_test.py WEB_DIR TEST_PAGE_DIR
"""

import os
import sys
import zipfile

PROBES = ["mordune_describe", "mordune_model", "mordune_labels", "mordune_memory", "mordune_key_from_page",
          "mordune_text_boxes", "web_probe_start"]


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    web_dir, test_page_dir = sys.argv[1:]

    def read(name, folder=web_dir):
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()

    with zipfile.ZipFile(os.path.join(web_dir, "mordune-scorm12.zip")) as package:
        scorm_page = package.read("mordune.html")
    shipped = {"mordune.html": read("mordune.html"), "mordune.wasm": read("mordune.wasm"),
               "mordune-offline.html": read("mordune-offline.html"),
               "mordune-scorm12.zip's mordune.html": scorm_page}
    failures = []
    for name, data in shipped.items():
        for probe in PROBES:
            if probe.encode() in data:
                failures.append("%s holds %s" % (name, probe))
    test_page = read("mordune-probe.js", test_page_dir)
    if os.path.exists(os.path.join(web_dir, "mordune-probe.html")):
        failures.append("the test page is among the shipped files")
    for probe in PROBES:
        if probe.encode() not in test_page:
            failures.append("the test page mordune-probe.js lacks %s" % probe)
    for failure in failures:
        print("FAILED:", failure)
    print("shipped pages:", "FAILED" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
