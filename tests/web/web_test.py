#!/usr/bin/python3
"""The lesson in headless Chromium, against the desktop program.

Serves the web build's folder on 127.0.0.1, opens the page at a 1600 x 1000
viewport and drives it with real clicks and key presses through both passes
of the script. Checks the layout (41-px mincho panels, the 109-px column
with 次へ at 24, 288 and 終了 at its foot, the title), the panel texts of
every step, the keys (Enter presses 次へ, Tab keeps the focus there, Space
and letters do nothing, Alt+arrows and a Ctrl-drag redraw nothing and show
no error), accessibility labels,
and that "終了" ends the page. The surface's bitmap after every step must
equal the desktop program's picture of the same step (mordune
--export-steps) outside the boxes where either build drew text, and inside
them be made of the lesson's exact colours only. Screenshots are kept.

Usage: web_test.py WEB_DIR DESKTOP_PROGRAM LESSON_TEXTS_H OUT_DIR
"""

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import STEP_TEXTS, compare, lesson_texts  # noqa: E402


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    options = Options()
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile):
        options.add_argument(arg)
    options.binary_location = "/usr/bin/chromium"
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1600, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
    return driver


def surface_bitmap(driver):
    """The surface canvas's pixels as an RGB image, and the text boxes drawn."""
    width, height, data, boxes = driver.execute_script("""
        const c = document.querySelector('canvas');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
        return [c.width, c.height, btoa(s), window.mordune_text_boxes || []];""")
    import base64
    return Image.frombytes("RGB", (width, height), base64.b64decode(data)), boxes


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, program, texts_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    texts = lesson_texts(texts_path)
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-web-") as scratch:
        desktop_dir = os.path.join(scratch, "desktop")
        os.mkdir(desktop_dir)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        subprocess.run([program, "--export-steps", desktop_dir], env=env, check=True, capture_output=True,
                       timeout=120)
        server = serve(web_dir)
        driver = browser(os.path.join(scratch, "profile"))
        try:
            url = "http://127.0.0.1:%d/mordune.html" % server.server_address[1]
            driver.get(url)
            driver.implicitly_wait(5)
            WebDriverWait(driver)
            next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
            quit_button = driver.find_element(By.XPATH, "//button[text()='終了']")
            panels = driver.execute_script(
                "return [...document.querySelectorAll('div')].filter(d => d.style.height === '41px')")
            layout = driver.execute_script("""
                const r = e => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
                return [r(arguments[0]), r(arguments[1]), r(arguments[0].parentNode), document.title,
                        document.activeElement === arguments[0],
                        getComputedStyle(arguments[2]).fontFamily, r(arguments[2]), r(arguments[3]),
                        r(document.querySelector('canvas'))];""",
                next_button, quit_button, panels[0], panels[1])
            (nb, qb, column, title, focused, face, p1, p2, canvas) = layout
            expect = [("title", title, "「Kelvaro」プログラムのための予備知識"),
                      ("次へ", [nb[0], nb[1]], [1600 - 109 + 24, 288]),
                      ("column", [column[0], column[2]], [1600 - 109, 109]),
                      ("終了 at the foot", qb[1] + qb[3] <= 1000 and qb[1] >= 1000 - 50, True),
                      ("panels 41 high", [p1[3], p2[3]], [41, 41]),
                      ("mincho face", "Mincho" in face, True),
                      ("surface below the panels", [canvas[0], canvas[1]], [1, 83]),
                      ("focus on 次へ", focused, True)]
            for name, got, want in expect:
                if got != want:
                    failures.append("layout %s: %r, expected %r" % (name, got, want))
            for pass_number in (1, 2):
                for step in range(12):
                    if pass_number > 1 or step > 0:
                        if step % 2:
                            next_button.click()
                        else:
                            ActionChains(driver).send_keys(Keys.ENTER).perform()
                    name = "pass%d-step%02d" % (pass_number, step)
                    toi, hint = driver.execute_script("return [arguments[0].textContent, arguments[1].textContent]",
                                                      panels[0], panels[1])
                    want = tuple(texts.get(n, "") for n in STEP_TEXTS[step])
                    if (toi, hint) != want:
                        failures.append("%s: panels %r, expected %r" % (name, (toi, hint), want))
                    # Text boxes gather over the run: a scene's labels stay on
                    # the surface under the next scenes until a scene clears it.
                    web, boxes = surface_bitmap(driver)
                    compare(web, Image.open(os.path.join(desktop_dir, name + ".png")), boxes, name, failures)
                    if step in (0, 6, 10):
                        driver.save_screenshot(os.path.join(out_dir, name + ".png"))
            # Keys: Tab keeps the focus, Space and letters do nothing, and the
            # Alt+arrows move the view without redrawing.
            before, _ = surface_bitmap(driver)
            hint_before = driver.execute_script("return arguments[0].textContent", panels[1])
            for keys in (Keys.TAB, Keys.SPACE, "a", Keys.ALT + Keys.ARROW_LEFT):
                ActionChains(driver).send_keys(keys).perform()
            # A Ctrl-drag on the surface moves the view record and redraws
            # nothing either; no error is shown.
            canvas_element = driver.find_element(By.TAG_NAME, "canvas")
            (ActionChains(driver).key_down(Keys.CONTROL).move_to_element_with_offset(canvas_element, -300, -200)
             .click_and_hold().move_by_offset(40, 0).move_by_offset(0, -40).release().key_up(Keys.CONTROL).perform())
            after, _ = surface_bitmap(driver)
            if driver.execute_script("return document.querySelectorAll('dialog').length"):
                failures.append("an error was shown: %r" % driver.execute_script(
                    "return document.querySelector('dialog').innerText"))
            state = driver.execute_script("return [document.activeElement === arguments[0], arguments[1].textContent]",
                                          next_button, panels[1])
            if state != [True, hint_before] or before.tobytes() != after.tobytes():
                failures.append("keys changed the lesson: focus on 次へ and hint %r" % (state,))
            labels = driver.execute_script("""
                const c = document.querySelector('canvas');
                return [c.getAttribute('aria-label'), c.getAttribute('aria-description'),
                        arguments[0].getAttribute('aria-live')];""", panels[1])
            if labels[0] != "図" or not labels[1] or labels[2] != "polite":
                failures.append("accessibility: %r" % (labels,))
            quit_button.click()
            ended = driver.execute_script("return document.body.innerText")
            if "終わりました" not in ended:
                failures.append("終了 left the page as %r" % ended)
        finally:
            driver.quit()
            server.shutdown()
    for failure in failures:
        print("FAILED:", failure)
    print("web lesson:", "FAILED" if failures else "ok")
    return 1 if failures else 0


def WebDriverWait(driver):
    """Waits until the page has drawn scene 0."""
    import time
    for _ in range(100):
        if driver.execute_script("return !!document.querySelector('canvas') && document.querySelector('canvas').width > 0"):
            return
        time.sleep(0.05)
    raise RuntimeError("the page drew nothing")


if __name__ == "__main__":
    sys.exit(main())
