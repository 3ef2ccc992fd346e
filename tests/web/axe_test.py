#!/usr/bin/python3
"""The shipped page (mordune.html) checked by axe-core, in headless Chromium.

In every language of the program's table (chosen with ?lang=), on a
1600 x 1000 screen and on a phone held upright (390 x 844 at device pixel
ratio 3, touch), every step of one pass through the lesson and the page
after its quit button: axe-core's rules of WCAG 2.2 A and AA and its best
practices find no violation. axe-core is installed from the npm registry
into the build tree by ./test.sh, pinned to one version.

Usage: axe_test.py WEB_DIR AXE_CORE_DIR LESSON_STEPS_JSON LANGUAGES
  LANGUAGES: the table's codes, separated by commas (ja,en,...)
"""

import os
import sys
import tempfile

from lesson_page import browser, report, serve, step_count, wait_for_scene
from selenium.webdriver.common.by import By

# name, viewport width and height, device pixel ratio, touch
SCREENS = [("1600x1000", 1600, 1000, 1, False), ("390x844@3", 390, 844, 3, True)]

# axe-core run on the whole document; its answer (or why it failed) is
# handed back as plain data.
WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']
RUN_AXE = """
    const done = arguments[arguments.length - 1];
    axe.run(document, {runOnly: {type: 'tag', values: arguments[0]},
                       resultTypes: ['violations']})
       .then(r => done({violations: r.violations.map(v => ({id: v.id, help: v.help,
                                                             nodes: v.nodes.map(n => n.target.join(' '))})),
                        passes: r.passes.length}),
             e => done({error: String(e)}));"""


def axe_source(axe_dir):
    path = os.path.join(axe_dir, "axe.min.js")
    if not os.path.isfile(path):
        raise SystemExit("FAIL: no axe-core at %s (./test.sh installs it)" % axe_dir)
    with open(path, encoding="utf-8") as f:
        return f.read()


def check(driver, source, where, failures, tags=WCAG + ["best-practice"]):
    """axe-core's rules of the tags on the page as it is now: every
    violation is a failure."""
    driver.execute_script(source)
    result = driver.execute_async_script(RUN_AXE, tags)
    if "error" in result:
        failures.append("%s: axe-core failed: %s" % (where, result["error"]))
        return
    for v in result["violations"]:
        failures.append("%s: %s (%s) at %s" % (where, v["id"], v["help"], "; ".join(v["nodes"][:4])))


def play(driver, url, source, steps, where, failures):
    """Every step of one pass, then the page after the quit button."""
    driver.get(url)
    wait_for_scene(driver)
    for step in range(steps):
        if step:
            driver.find_element(By.CSS_SELECTOR, "[data-name=ButtonNext]").click()
        check(driver, source, "%s step %d" % (where, step), failures)
    driver.find_element(By.CSS_SELECTOR, "[data-name=ButtonClose]").click()
    check(driver, source, "%s after quitting" % where, failures)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, axe_dir, steps_path, languages = sys.argv[1:]
    source = axe_source(axe_dir)
    steps = step_count(steps_path)
    codes = [c for c in languages.split(",") if c]
    failures = []
    server = serve(web_dir)
    with tempfile.TemporaryDirectory(prefix="mordune-axe-") as scratch:
        driver = browser(os.path.join(scratch, "profile"))
        driver.set_script_timeout(60)
        try:
            for name, width, height, ratio, touch in SCREENS:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": ratio,
                                        "mobile": touch})
                driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
                for code in codes:
                    url = "http://127.0.0.1:%d/mordune.html?lang=%s" % (server.server_address[1], code)
                    play(driver, url, source, steps, "%s %s" % (code, name), failures)
                    lang = driver.execute_script("return document.documentElement.lang")
                    if lang != code:
                        failures.append("%s %s: the page says it is in %r" % (code, name, lang))
        finally:
            driver.quit()
            server.shutdown()
    print("axe-core checked %d languages (%s) at %d screens, %d steps each"
          % (len(codes), ",".join(codes), len(SCREENS), steps))
    return report("web axe-core", failures)


if __name__ == "__main__":
    sys.exit(main())
