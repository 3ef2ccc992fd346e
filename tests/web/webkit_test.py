#!/usr/bin/python3
"""The lesson in WebKit: WebKitGTK's MiniBrowser, driven by WebKitWebDriver
over W3C WebDriver on 127.0.0.1, on an X server of its own (Xvfb).

The web build's folder is served on 127.0.0.1 and the test page
(mordune-probe.html, which reads the model to the test) opened at a
1600 x 1000 viewport on screens of each scale of SCALES (GDK_SCALE: the
device pixel ratio WebKit gives the page). One pass of the lesson is played
by clicks on 次へ; at every step the panels show the step's texts and the
picture passes the checks every browser's picture passes
(picture_checks.py): painted for the screen's pixels and shown one to one,
in the lesson's exact colours, and equal to the Linux program's picture of
the step at the same scale, labels included. Screenshots of steps 6 and 10
are kept in OUT_DIR. Then, at scale 1, the explorations as an iPad meets
them: a drag of the first one's I moves it, and the third one's upright
slider stands upright with its Max at the top.

Usage: webkit_test.py TEST_PAGE_DIR DESKTOP_PROGRAM LESSON_TEXTS_H OUT_DIR
"""

import glob
import io
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

from lesson_page import STEP_TEXTS, lesson_texts, panel_texts, report, serve, upright_fill_faults, wait_for_scene
from picture_checks import Desktop, label_boxes, picture_faults, steady
from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.webkitgtk.options import Options

SCALES = [1, 2]
WIDTH, HEIGHT = 1600, 1000
KEPT_STEPS = (6, 10)
DRIVER = "/usr/bin/WebKitWebDriver"
BROWSERS = "/usr/lib/*/webkit2gtk-4.*/MiniBrowser"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def x_server():
    """An X server of our own, large enough for the window at every scale;
    returns the process and its display."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "3400x2200x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        return xvfb, ":" + f.readline().strip()


def web_driver(display, scale):
    """WebKitWebDriver on a free port, its browser on the display at the
    scale; returns the process and its address once it answers."""
    port = free_port()
    env = dict(os.environ, DISPLAY=display, GDK_SCALE=str(scale))
    env.pop("WAYLAND_DISPLAY", None)
    process = subprocess.Popen([DRIVER, "--port=%d" % port], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    address = "http://127.0.0.1:%d" % port
    for _ in range(100):
        try:
            urllib.request.urlopen(address + "/status", timeout=1).read()
            return process, address
        except OSError:
            time.sleep(0.1)
    process.terminate()
    raise RuntimeError("WebKitWebDriver did not answer")


def open_browser(address):
    options = Options()
    options.binary_location = sorted(glob.glob(BROWSERS))[-1]
    options.add_argument("--automation")
    driver = webdriver.Remote(command_executor=address, options=options)
    # The window's size less what MiniBrowser takes around the page.
    driver.set_window_size(WIDTH, HEIGHT)
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    driver.set_window_size(2 * WIDTH - inner[0], 2 * HEIGHT - inner[1])
    return driver


def play(driver, url, scale, texts, desktop, out_dir, failures):
    driver.get(url)
    wait_for_scene(driver)
    got = driver.execute_script("return [innerWidth, innerHeight, devicePixelRatio]")
    if got != [WIDTH, HEIGHT, scale]:
        failures.append("at a scale of %r the page is %r (width, height, ratio)" % (scale, got))
        return
    next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
    shoot = lambda: Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")  # noqa: E731
    for step in range(len(STEP_TEXTS)):
        labels = []
        if step:
            label_boxes(driver, restart=True)
            next_button.click()
            labels = label_boxes(driver)
        where = "WebKit at %r, step %02d" % (scale, step)
        want = tuple(texts.get(n, "") for n in STEP_TEXTS[step])
        if panel_texts(driver) != want:
            failures.append("%s: panels %r, expected %r" % (where, panel_texts(driver), want))
        shot = steady(shoot)
        if step in KEPT_STEPS:
            shot.save(os.path.join(out_dir, "webkit-%r-step%02d.png" % (scale, step)))
        for fault in picture_faults(driver, desktop, step, labels, shot):
            failures.append("%s: %s" % (where, fault))


def explore(driver, base, failures):
    """The explorations in WebKit, as on an iPad: a drag of the first one's
    I by one unit moves its slider ten positions, and the third one's D
    slider stands upright with its Max at the top (CD at 2 of 0.2 to 2.5)."""
    driver.get(base + "?explore=1&lang=ja")
    wait_for_scene(driver)
    time.sleep(0.5)
    slider = "return Number(document.querySelector('[data-name=TrackBarPoint]').value)"
    image = driver.find_element(By.CSS_SELECTOR, "[data-kind=image]")
    r = image.rect
    # I of the first copy at position 20: x = 0, at picture pixel (150, 202).
    ActionChains(driver).move_to_element_with_offset(image, 150 - r["width"] // 2, 202 - r["height"] // 2) \
        .click_and_hold().move_by_offset(40, 0).release().perform()
    time.sleep(0.5)
    if driver.execute_script(slider) != 30:
        failures.append("WebKit: a drag of I one unit right left the slider at %r, not 30"
                        % driver.execute_script(slider))
    driver.get(base + "?explore=3&lang=ja")
    wait_for_scene(driver)
    time.sleep(0.5)
    failures += ["WebKit: " + f for f in upright_fill_faults(driver, "TrackBarD", (2 - 0.2) / (2.5 - 0.2))]


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, program, texts_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    texts = lesson_texts(texts_path)
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-webkit-") as scratch:
        desktop = Desktop(program, scratch)
        server = serve(web_dir)
        xvfb, display = x_server()
        try:
            # In Japanese, asked for by the address: the driver's browser
            # reports the languages of its own environment.
            url = "http://127.0.0.1:%d/mordune-probe.html?lang=ja" % server.server_address[1]
            for scale in SCALES:
                process, address = web_driver(display, scale)
                try:
                    driver = open_browser(address)
                    try:
                        play(driver, url, scale, texts, desktop, out_dir, failures)
                        if scale == 1:
                            explore(driver, url.split("?")[0], failures)
                    finally:
                        driver.quit()
                finally:
                    process.terminate()
                    process.wait(timeout=30)
        finally:
            xvfb.terminate()
            xvfb.wait(timeout=30)
            server.shutdown()
    return report("web in WebKit", failures)


if __name__ == "__main__":
    sys.exit(main())
