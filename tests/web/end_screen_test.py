#!/usr/bin/python3
"""The page's last screen, after 終了, as the way to the explorations, in
headless Chromium.

Beside "もう一度" and the languages it lists each problem's exploration by
its name in the page's language (lesson/exploration_names.h and po/): a
link to this page with ?explore=N set and the rest of the address (?lang=,
?contrast=) kept, and a target of at least 24 x 24 px, on a screen and on a
phone. A click on one opens that problem's exploration, in the same
language: its question panel says the exploration's question
(lesson/explore_texts.h), and the address asks for it. Problems whose
exploration has no question yet are offered but not followed.

Usage: end_screen_test.py WEB_DIR SOURCE_DIR
"""

import os
import sys
import tempfile
import time
import urllib.parse

from lesson_page import browser, lesson_texts, panel_texts, report, serve, wait_for_scene
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402

# The language, the address's query, the screen (width, height, device
# pixel ratio, touch) and the problem whose exploration is followed.
CASES = [
    ("ja", "", (1600, 1000, 1, False), 1),
    ("pt", "?lang=pt&contrast=high", (390, 844, 3, True), 2),
    ("vi", "?lang=vi", (1600, 1000, 1, False), 3),
    ("en", "?lang=en", (390, 844, 3, True), 1),
]

# Each exploration link of the last screen: its text, its address's query
# and its box.
LINKS = """
    return [...document.querySelectorAll('#ended #explorations a')].map(a => {
        const box = a.getBoundingClientRect();
        return [a.textContent, new URL(a.href).search, box.width, box.height];
    });"""


def in_language(code, source_dir):
    """The Japanese texts in the language of the code, as a lookup."""
    if code == "ja":
        return lambda text: text
    found = catalogue.translations(os.path.join(source_dir, "po", code + ".po"))
    return lambda text: found.get((None, text), "(nothing for %r)" % text)


def numbered(texts, stem):
    """The texts named stem1, stem2, ...: {N: text}."""
    return {int(name[len(stem):]): text for name, text in texts.items()
            if name.startswith(stem) and name[len(stem):].isdigit()}


def wait_for_exploration(driver, problem):
    """Waits until the page has loaded the address that opens the
    exploration and drawn it."""
    for _ in range(200):
        if "explore=%d" % problem in driver.current_url:
            break
        time.sleep(0.05)
    wait_for_scene(driver)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    web_dir, source_dir = sys.argv[1:]
    names = numbered(lesson_texts(os.path.join(source_dir, "lesson", "exploration_names.h")), "kExploreName")
    questions = numbered(lesson_texts(os.path.join(source_dir, "lesson", "explore_texts.h")), "kExplore")
    failures = []
    server = serve(web_dir)
    url = "http://127.0.0.1:%d/mordune.html" % server.server_address[1]
    try:
        for code, query, (width, height, ratio, touch), problem in CASES:
            where = "%s %dx%d" % (query or "plain", width, height)
            say = in_language(code, source_dir)
            with tempfile.TemporaryDirectory(prefix="mordune-end-") as profile:
                driver = browser(profile)
                try:
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": width, "height": height, "deviceScaleFactor": ratio,
                                            "mobile": touch})
                    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                           {"enabled": touch, "maxTouchPoints": 5})
                    driver.get(url + query)
                    wait_for_scene(driver)
                    driver.find_element(By.CSS_SELECTOR, "[data-name=ButtonClose]").click()
                    links = driver.execute_script(LINKS)
                    asked = urllib.parse.parse_qs(query[1:])
                    wanted = [(say(names[n]), dict(asked, explore=[str(n)])) for n in sorted(names)]
                    got = [(text, urllib.parse.parse_qs(search[1:])) for text, search, _, _ in links]
                    if got != wanted:
                        failures.append("%s: the last screen offers %r, expected %r" % (where, got, wanted))
                        continue
                    for text, _, w, h in links:
                        if w < 24 or h < 24:
                            failures.append("%s: the link %r is %.1f x %.1f px, less than 24 x 24" % (where, text, w, h))
                    if problem not in questions:
                        print("%s: problem %d has no exploration yet; its link is not followed" % (where, problem))
                        continue
                    driver.find_elements(By.CSS_SELECTOR, "#explorations a")[problem - 1].click()
                    wait_for_exploration(driver, problem)
                    shown = (driver.execute_script("return document.documentElement.lang"), panel_texts(driver)[0])
                    if shown != (code, say(questions[problem])):
                        failures.append("%s: the link to problem %d opened %r, expected %r"
                                        % (where, problem, shown, (code, say(questions[problem]))))
                finally:
                    driver.quit()
    finally:
        server.shutdown()
    return report("the page's last screen and the explorations", failures)


if __name__ == "__main__":
    sys.exit(main())
