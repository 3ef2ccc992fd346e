#!/usr/bin/python3
"""From an exploration to the lesson on the page, in headless Chromium.

The test page (mordune-probe.html) is opened at 1600 x 1000 at each
exploration (?explore=N), in Japanese and in Portuguese:
- its "授業へ" button shows the lesson in the exploration's place, at its
  first step, as the lesson opened by itself shows it (the panels' texts
  and the surface's pixels); the exploration has left the page;
- the lesson then takes the keys: Page Down plays its next step;
- its "終了" ends the page (the end screen), as the lesson's own does;
- an exploration's own "終了" ends the page too.

Usage: explore_lesson_test.py TEST_PAGE_DIR
"""

import sys
import tempfile
import time

from keys_test import press, until
from lesson_page import browser, panel_texts, report, serve, surface_bitmap, wait_for_scene
from selenium.webdriver.common.by import By

ENDED = "return !!document.getElementById('ended')"
FORMS = "return document.querySelectorAll('[data-kind=form]').length"


def shown(driver):
    picture, _ = surface_bitmap(driver)
    return picture.tobytes(), panel_texts(driver)


def click(driver, name):
    driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % name).click()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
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
            for language in ("ja", "pt"):
                open_page(driver, "?lang=" + language)
                lesson = shown(driver)
                press(driver, "PageDown", "PageDown", 34)
                next_step = shown(driver)
                for problem in (1, 2, 3):
                    where = "?explore=%d&lang=%s" % (problem, language)
                    open_page(driver, where)
                    exploration = shown(driver)
                    if exploration[1] == lesson[1]:
                        failures.append("%s: the exploration shows the lesson's texts" % where)
                    click(driver, "ButtonLesson")
                    if not until(lambda: shown(driver) == lesson):
                        failures.append("%s: the lesson button does not show the lesson at its first step: %r"
                                        % (where, panel_texts(driver)))
                    if driver.execute_script(FORMS) != 1:
                        failures.append("%s: %d windows are left on the page" % (where, driver.execute_script(FORMS)))
                    press(driver, "PageDown", "PageDown", 34)
                    if not until(lambda: shown(driver) == next_step):
                        failures.append("%s: Page Down in the lesson opened from it does not play" % where)
                    click(driver, "ButtonClose")
                    if not until(lambda: driver.execute_script(ENDED)):
                        failures.append("%s: the lesson's 終了 does not end the page" % where)
                    open_page(driver, where)
                    click(driver, "ButtonClose")
                    if not until(lambda: driver.execute_script(ENDED)):
                        failures.append("%s: the exploration's 終了 does not end the page" % where)
        finally:
            driver.quit()
            server.shutdown()
    return report("web exploration to lesson", failures)


if __name__ == "__main__":
    sys.exit(main())
