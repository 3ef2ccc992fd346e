#!/usr/bin/python3
"""The served page (mordune.html) measured by Lighthouse, in headless
Chromium.

The web build's folder is served as ./run.sh --web serves it
(tools/serve-web.py: on 127.0.0.1, the texts and the WebAssembly
compressed), and Lighthouse (installed from the npm registry into the build
tree by ./test.sh, pinned to one version) runs once, with its default
settings: a phone on a slow network and a slow processor. The page scores
100 in accessibility, best practices and search engine optimisation, and at
least 95 in performance. Every audit that costs points is named.

Usage: lighthouse_test.py WEB_DIR SERVER_SCRIPT LIGHTHOUSE_DIR NODE
"""

import json
import os
import subprocess
import sys
import tempfile

from lesson_page import report

# The least score of each category, out of 100.
LEAST = {"performance": 95, "accessibility": 100, "best-practices": 100, "seo": 100}
CHROMIUM = "/usr/bin/chromium"


def start(script, folder):
    server = subprocess.Popen([sys.executable, script, folder], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://127.0.0.1:" not in line:
        server.kill()
        raise SystemExit("FAIL: the server printed %r, not its address" % line)
    return server, line.split("http://")[1].split()[0]


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, script, lighthouse_dir, node = sys.argv[1:]
    cli = os.path.join(lighthouse_dir, "cli", "index.js")
    if not os.path.isfile(cli):
        raise SystemExit("FAIL: no Lighthouse at %s (./test.sh installs it)" % lighthouse_dir)
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-lighthouse-") as scratch:
        server, address = start(script, web_dir)
        out = os.path.join(scratch, "report.json")
        try:
            env = dict(os.environ, CHROME_PATH=CHROMIUM, HOME=scratch)
            run = subprocess.run([node, cli, "http://" + address, "--output=json", "--output-path=" + out,
                                  "--only-categories=" + ",".join(LEAST), "--quiet",
                                  "--chrome-flags=--headless=new --no-sandbox --disable-gpu --user-data-dir="
                                  + os.path.join(scratch, "profile")],
                                 env=env, capture_output=True, text=True, timeout=240)
        finally:
            server.terminate()
            server.wait(timeout=30)
        if run.returncode != 0 or not os.path.isfile(out):
            raise SystemExit("FAIL: Lighthouse ended with %d: %s" % (run.returncode, run.stderr[-2000:]))
        with open(out, encoding="utf-8") as f:
            result = json.load(f)
    if result.get("runtimeError"):
        failures.append("Lighthouse could not measure the page: %r" % result["runtimeError"])
    for warning in result.get("runWarnings", []):
        print("Lighthouse warns:", warning)
    for name, least in LEAST.items():
        category = result["categories"].get(name, {})
        score = category.get("score")
        shown = None if score is None else round(score * 100)
        print("%s: %s" % (name, shown))
        if shown is None or shown < least:
            failures.append("%s scores %s, at least %d expected" % (name, shown, least))
        for ref in category.get("auditRefs", []):
            audit = result["audits"][ref["id"]]
            if ref.get("weight") and audit.get("score") is not None and audit["score"] < 1:
                line = "%s: %s %s (%s)" % (name, ref["id"], audit["score"], audit.get("displayValue") or audit["title"])
                if shown is not None and shown < least:
                    failures.append(line)
                else:
                    print(line)
    return report("web Lighthouse", failures)


if __name__ == "__main__":
    sys.exit(main())
