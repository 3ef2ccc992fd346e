"""What the web tests share: the lesson's texts, the page served on
127.0.0.1, the browser that opens it, and what is read from the page (the
panels' texts, the surface's pixels)."""

import base64
import functools
import http.server
import io
import os
import re
import sys
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
# The steps' texts and the comparison with the desktop's pictures, which the
# Windows build's test shares.
from lesson_steps import (LESSON_COLOURS, STEP_TEXTS, compare, figure_fit, lesson_texts, step_count,  # noqa: E402,F401
                          step_extents, step_titles)

# The whole captions of two panels, as a screen reader reads them.
SPOKEN = "return [...arguments].map(p => p.querySelector('[data-part=spoken]').textContent)"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".webmanifest": "application/manifest+json", ".wasm": "application/wasm"})

    def log_message(self, *args):
        pass


class UncachedHandler(QuietHandler):
    """Forbids the browser's HTTP cache to keep what it serves: a page that
    plays offline must then have kept its files itself."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(folder, http_cache=True):
    """Serves the folder on 127.0.0.1 at a free port; with http_cache False,
    the browser must not keep what it got."""
    handler = functools.partial(QuietHandler if http_cache else UncachedHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile, languages="ja"):
    """Chromium with its window at 1600 x 1000, whose user prefers the
    languages given (as Accept-Language writes them): Japanese unless a
    test asks for others."""
    options = Options()
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--lang=" + languages.split(",")[0], "--accept-lang=" + languages,
                "--user-data-dir=" + profile):
        options.add_argument(arg)
    options.binary_location = "/usr/bin/chromium"
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1600, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
    return driver


# The sheet put together as the screen shows it: its colour, and its tiles'
# pixels where it has tiles, as one canvas in the bitmap's device pixels.
SHEET_PIXELS = """
    const sheet = document.querySelector('[data-part=sheet]');
    const out = document.createElement('canvas');
    out.width = parseInt(sheet.style.width);
    out.height = parseInt(sheet.style.height);
    const c = out.getContext('2d');
    c.fillStyle = sheet.style.backgroundColor;
    c.fillRect(0, 0, out.width, out.height);
    for (const tile of sheet.querySelectorAll('canvas'))
        c.drawImage(tile, parseInt(tile.style.left), parseInt(tile.style.top));
    return out.toDataURL('image/png').split(',')[1];"""


def surface_bitmap(driver):
    """The surface's pixels, the whole bitmap in its device pixels as its
    tiles show it, as an RGB image, and the text boxes drawn."""
    data, boxes = driver.execute_script("return [(() => {" + SHEET_PIXELS + "})(), window.mordune_text_boxes || []];")
    return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB"), boxes


def panel_texts(driver):
    return tuple(driver.execute_script(SPOKEN, *[driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % name)
                                                  for name in ("PanelToi", "PanelHint")]))


# Whether the page has drawn its picture: its sheet has a tile.
PICTURE_DRAWN = "return !!document.querySelector('[data-part=sheet] canvas')"


def wait_for_scene(driver):
    """Waits until the page has drawn scene 0. The page may still be loading
    anew (a reload the page asked for itself), when a script cannot run yet."""
    for _ in range(200):
        try:
            if driver.execute_script(PICTURE_DRAWN):
                return
        except WebDriverException:
            pass
        time.sleep(0.05)
    raise RuntimeError("the page drew nothing")


def report(name, failures):
    """Prints every failure and the test's verdict; returns the exit code."""
    for failure in failures:
        print("FAILED:", failure)
    print("%s:" % name, "FAILED" if failures else "ok")
    return 1 if failures else 0


def upright_fill_faults(driver, name, filled):
    """What is wrong with how an upright slider shows its position: from the
    bottom up to the share `filled` of its height, every row of the
    slider's element holds some of the browser's accent colour (a strongly
    coloured pixel), and the top tenth none, as a slider whose Max is at the
    top shows a position that far up. Empty where it holds."""
    el = driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % name)
    r = driver.execute_script("return arguments[0].getBoundingClientRect().toJSON()", el)
    ratio = driver.execute_script("return window.devicePixelRatio") or 1
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    box = [int(round(v * ratio)) for v in (r["left"], r["top"], r["right"], r["bottom"])]
    slider = shot.crop(box)
    width, height = slider.size
    if height < 4 * width:
        return ["%s is %d x %d pixels, not upright" % (name, width, height)]
    pixels = slider.load()

    def coloured(y):
        return any(max(pixels[x, y]) - min(pixels[x, y]) > 80 for x in range(width))
    # Clear of the thumb and the track's rounded ends.
    low = [y for y in range(int(height * (1 - filled * 0.8)), int(height * 0.97))]
    high = [y for y in range(int(height * 0.03), int(height * 0.1))]
    faults = []
    bare = sum(1 for y in low if not coloured(y))
    if bare > len(low) // 20:
        faults.append("%s: %d of the %d rows below its position show no fill" % (name, bare, len(low)))
    if any(coloured(y) for y in high):
        faults.append("%s: its top tenth is filled, as if its Max were at the bottom" % name)
    return faults
