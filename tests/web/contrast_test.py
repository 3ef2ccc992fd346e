#!/usr/bin/python3
"""The page in high contrast, in headless Chromium.

The browser's forced colours (emulated through DevTools, in its dark and in
its light scheme) and ?contrast=high each show the figure in a theme: at
every step the picture's bitmap holds only the theme's palette (at most one
colour for each of the lesson's colours), every colour at least 3:1 against
the background, and it is the normal page's bitmap with each colour mapped
one to one, pixel for pixel: the same lines and labels, each hatch in its
own direction. On the screen, the picture's whole area shows the palette's
colours only: no block of another colour beside or under the figure. The
page follows the browser live: forced colours switched off while a step is
shown bring the normal colours back, switched on again the theme's.
?contrast=normal keeps the normal colours under forced colours.

Usage: contrast_test.py TEST_PAGE_DIR OUT_DIR
"""

import base64
import io
import os
import sys
import tempfile
import time

from PIL import Image
from selenium.webdriver.common.by import By

from lesson_page import LESSON_COLOURS, browser, report, serve, step_count, surface_bitmap, wait_for_scene  # noqa: F401

STEPS = (0, 2, 5, 9)
FORCED = {"dark": [{"name": "forced-colors", "value": "active"}, {"name": "prefers-color-scheme", "value": "dark"}],
          "light": [{"name": "forced-colors", "value": "active"}, {"name": "prefers-color-scheme", "value": "light"}],
          "none": []}
# How each theme is asked for: the emulated media and the address's query.
THEMES = [("forced colours, dark", "dark", ""), ("forced colours, light", "light", ""),
          ("?contrast=high", "none", "?contrast=high")]


def luminance(rgb):
    def channel(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def emulate(driver, scheme):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": FORCED[scheme]})


def open_page(driver, port, query):
    driver.get("http://127.0.0.1:%d/mordune-probe.html%s" % (port, query))
    wait_for_scene(driver)


def next_step(driver):
    driver.find_element(By.XPATH, "//button[@data-name='ButtonNext']").click()
    time.sleep(0.1)


def screenshot_of_picture(driver):
    """The picture's area as the screen shows it."""
    png = base64.b64decode(driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
    rect = driver.execute_script(
        "const r = document.querySelector('[data-kind=image]').getBoundingClientRect();"
        "return [r.left, r.top, r.right, r.bottom].map(Math.round);")
    return Image.open(io.BytesIO(png)).convert("RGB").crop(tuple(rect))


def colour_map(normal, themed, where, failures):
    """The map from the normal bitmap's colours to the themed one's, which
    must be a function, one to one, pixel for pixel."""
    if normal.size != themed.size:
        failures.append("%s: the bitmap is %s, normally %s" % (where, themed.size, normal.size))
        return {}
    mapping = {}
    for a, b in zip(normal.getdata(), themed.getdata()):
        if mapping.setdefault(a, b) != b:
            failures.append("%s: the normal %s is painted both %s and %s" % (where, a, mapping[a], b))
            return {}
    if len(set(mapping.values())) != len(mapping):
        failures.append("%s: two colours meet in %s" % (where, mapping))
    return mapping


# The browser's window colour, as it resolves the system colour Canvas.
CANVAS = """
    const probe = document.createElement('div');
    probe.style.forcedColorAdjust = 'none';
    probe.style.color = 'Canvas';
    document.documentElement.appendChild(probe);
    const rgb = getComputedStyle(probe).color.match(/[\\d.]+/g).map(Number);
    probe.remove();
    return rgb.slice(0, 3);"""


def check_theme(mapping, themed, shown, window, where, failures):
    background = mapping.get((255, 255, 255))
    if background != window:
        failures.append("%s: the background is %s, not the theme's window colour %s" % (where, background, window))
        return
    # The screen shows the bitmap as it is, and the background beyond it.
    w, h = min(themed.width, shown.width), min(themed.height, shown.height)
    on_screen = shown.crop((0, 0, w, h))
    if on_screen.tobytes() != themed.crop((0, 0, w, h)).tobytes():
        differ = sum(1 for a, b in zip(on_screen.getdata(), themed.crop((0, 0, w, h)).getdata()) if a != b)
        failures.append("%s: %d pixels of the screen's picture are not its bitmap's" % (where, differ))
    beyond = [shown.crop(box) for box in ((w, 0, shown.width, shown.height), (0, h, w, shown.height))
              if box[2] > box[0] and box[3] > box[1]]
    if any(set(c for _, c in part.getcolors(1 << 24)) != {background} for part in beyond):
        failures.append("%s: the picture's area beyond the figure is not all the background" % where)
    for colour in mapping.values():
        if colour != background and contrast(colour, background) < 3.0:
            failures.append("%s: %s is %.2f:1 against the background %s" % (where, colour, contrast(colour, background),
                                                                            background))
    strays = {c for _, c in shown.getcolors(1 << 24)} - set(mapping.values())
    if strays:
        failures.append("%s: the screen shows %d colours not of the palette in the picture's area, such as %s"
                        % (where, len(strays), sorted(strays)[:3]))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    folder, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    failures = []
    server = serve(folder)
    port = server.server_address[1]
    with tempfile.TemporaryDirectory(prefix="mordune-contrast-") as scratch:
        normal_driver = browser(os.path.join(scratch, "normal"))
        normal = {}
        try:
            open_page(normal_driver, port, "")
            for step in range(max(STEPS) + 1):
                if step in STEPS:
                    normal[step] = surface_bitmap(normal_driver)[0]
                next_step(normal_driver)
        finally:
            normal_driver.quit()
        for name, scheme, query in THEMES:
            driver = browser(os.path.join(scratch, scheme + query.strip("?=")))
            try:
                emulate(driver, scheme)
                open_page(driver, port, query)
                for step in range(max(STEPS) + 1):
                    if step in STEPS:
                        where = "%s, step %d" % (name, step)
                        themed, shown = surface_bitmap(driver)[0], screenshot_of_picture(driver)
                        mapping = colour_map(normal[step], themed, where, failures)
                        window = (0, 0, 0) if scheme == "none" else tuple(driver.execute_script(CANVAS))
                        if mapping:
                            check_theme(mapping, themed, shown, window, where, failures)
                        if step == 2:
                            shown.save(os.path.join(out_dir, "contrast-%s-step02.png" % (scheme + query.strip("?="))))
                    if step == 5 and scheme != "none":
                        # Followed live: off, and on again.
                        emulate(driver, "none")
                        time.sleep(0.3)
                        plain = surface_bitmap(driver)[0]
                        if {c for _, c in plain.getcolors(1 << 24)} - LESSON_COLOURS or plain != normal[5]:
                            failures.append("%s: forced colours switched off leave the theme's colours" % name)
                        emulate(driver, scheme)
                        time.sleep(0.3)
                    next_step(driver)
            finally:
                driver.quit()
        # Asked for the normal theme, the page keeps it under forced colours.
        driver = browser(os.path.join(scratch, "asked-normal"))
        try:
            emulate(driver, "dark")
            open_page(driver, port, "?contrast=normal")
            if surface_bitmap(driver)[0] != normal[0]:
                failures.append("?contrast=normal under forced colours is not the normal picture")
        finally:
            driver.quit()
    server.shutdown()
    return report("contrast", failures)


if __name__ == "__main__":
    sys.exit(main())
