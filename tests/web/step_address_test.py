#!/usr/bin/python3
"""The page's steps by key and by address, in headless Chromium.

The test page (mordune-probe.html) is opened at 1600 x 1000 and played
forward with Page Down, each step's surface pixels and panels kept, and
- the address follows the step: ?step=N from step 1 on, none at step 0,
  the rest of the address (?lang=) kept;
- Page Up goes back one step to exactly what playing forward showed, and
  at step 0 does nothing;
- a reload stays at the step, and an address with ?step=N opens step N as
  playing forward showed it; any other value opens step 0.

Usage: step_address_test.py TEST_PAGE_DIR LESSON_STEPS_JSON
"""

import json
import sys
import tempfile
import time

from keys_test import press, until
from lesson_page import browser, panel_texts, report, serve, surface_bitmap, wait_for_scene

SEARCH = "return location.search"


def shown(driver):
    picture, _ = surface_bitmap(driver)
    return picture.tobytes(), panel_texts(driver)


def page_down(driver):
    press(driver, "PageDown", "PageDown", 34)


def page_up(driver):
    press(driver, "PageUp", "PageUp", 33)


def step_search(step):
    return "?lang=ja" + ("&step=%d" % step if step else "")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    with open(sys.argv[2], encoding="utf-8") as f:
        steps = json.load(f)["steps"]
    failures = []
    server = serve(sys.argv[1])
    page = "http://127.0.0.1:%d/mordune-probe.html" % server.server_address[1]

    def open_page(driver, search):
        driver.get(page + search)
        wait_for_scene(driver)
        time.sleep(0.3)

    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            open_page(driver, "?lang=ja")
            forward = [shown(driver)]
            for step in range(1, steps):
                page_down(driver)
                if not until(lambda: driver.execute_script(SEARCH) == step_search(step)):
                    failures.append("at step %d the address is %r" % (step, driver.execute_script(SEARCH)))
                forward.append(shown(driver))
            if len(set(forward)) < steps - 1:
                failures.append("Page Down did not play the steps: only %d differ" % len(set(forward)))
            # A reload at the closing step stays there.
            driver.refresh()
            wait_for_scene(driver)
            time.sleep(0.3)
            if shown(driver) != forward[-1]:
                failures.append("a reload at the closing step does not show it")
            for step in range(steps - 2, -1, -1):
                page_up(driver)
                if not until(lambda: shown(driver) == forward[step]):
                    failures.append("Page Up to step %d does not show what playing forward showed" % step)
                if driver.execute_script(SEARCH) != step_search(step):
                    failures.append("back at step %d the address is %r" % (step, driver.execute_script(SEARCH)))
            page_up(driver)
            if shown(driver) != forward[0] or driver.execute_script(SEARCH) != step_search(0):
                failures.append("Page Up at step 0 changed something")
            for step in sorted({1, steps // 2, steps - 2, steps - 1}):
                open_page(driver, "?step=%d&lang=ja" % step)
                if not until(lambda: shown(driver) == forward[step]):
                    failures.append("?step=%d does not open what playing forward showed" % step)
            for value in ("%d" % steps, "-1", "01", "x", "", "1.0"):
                open_page(driver, "?lang=ja&step=" + value)
                if shown(driver) != forward[0] or driver.execute_script(SEARCH) != "?lang=ja":
                    failures.append("?step=%s was not ignored: %r" % (value, driver.execute_script(SEARCH)))
        finally:
            driver.quit()
            server.shutdown()
    return report("web steps by key and address", failures)


if __name__ == "__main__":
    sys.exit(main())
