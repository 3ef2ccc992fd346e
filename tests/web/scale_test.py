#!/usr/bin/python3
"""The page on finer screens, in headless Chromium: the figure painted for
the screen's pixels and shown one bitmap pixel per device pixel.

Each screen of SCREENS (1600 x 1000 at device pixel ratios 1, 1.25, 1.5, 2 and 3,
and a phone of 390 x 844 at 3 and at 1 with touch) opens the test page
(mordune-probe.html, which reads the model to the test) and plays one pass
of the lesson, as many steps as the program's script has. At every step
the picture is shown at the fit of the step's problem's figures (their
extent, from the program's script, lesson_steps.json) to the control: 1
where the control holds them, less where it is smaller; on the phone
problem 1's figure spans at least two thirds of the screen's width. And
(picture_faults):
- the model paints the picture at the screen's ratio times its fit, its
  bitmap ceil(W s) x ceil(H s) device pixels shown at 1 / ratio CSS pixels
  each, and the page's tiles hold that bitmap in their canvases; below
  the least scale of 0.35 (the phone at 1), the picture is painted at 0.35
  and shown smoothly scaled;
- the sheet's corner lies on a whole device pixel, within one of the
  control's corner, and a screenshot at device resolution shows the
  bitmap's pixels unchanged on the control's whole pixels (nothing
  resampled); beyond the bitmap the control shows its colour;
- the bitmap holds only the lesson's exact colours, and its hatch strokes
  have one width;
- above a ratio of 1.25, the labels are finer than pixel doubling: in no
  phase does every bitmap pixel of a label repeat the one a doubling would
  copy it from;
- the bitmap equals the Linux program's picture of the step painted at the
  same scale (mordune --export-steps --scale), outside the boxes where the
  page drew text and inside them in the lesson's colours; where the program
  exports at one scale only, at a scale of 1 alone.
At 1.5 the ratio is changed to 3 and back while a step is shown: the
picture is painted anew for each without loading the page again. On the
phone the figure is pinched to 2.5 times; once the pinch has settled, the
picture is painted for 7.5 device pixels per CSS pixel, or as near to it as
the bound of a pinch's device pixels allows, and shown one to one on the
zoomed screen, its labels at least 9 CSS pixels high on the screen,
and the pictures' bitmaps, the page's canvases and the buffers between them
take less than 64 MB. Pinched on to the farthest zoom, the picture is
painted at no more than 6 million device pixels and shown smoothly scaled
up, still within 64 MB; then it is pinched back and shown one to one again.

Screenshots are kept in OUT_DIR: steps 6 and 10 of every screen, and the
phone pinched.

Usage: scale_test.py TEST_PAGE_DIR DESKTOP_PROGRAM LESSON_STEPS_JSON OUT_DIR
"""

import base64
import io
import os
import sys
import tempfile
import time

from lesson_page import browser, figure_fit, report, serve, step_count, step_extents, surface_bitmap, wait_for_scene
from picture_checks import PICTURE, Desktop, label_boxes, label_heights, picture_faults, steady, told_scale
from PIL import Image
from selenium.webdriver.common.by import By

# name, viewport width and height, device pixel ratio, touch. On the phone
# at 1 the picture's fit is below the least scale a figure is painted at, so
# it is shown smoothly scaled.
SCREENS = [("1600x1000@1", 1600, 1000, 1, False), ("1600x1000@1.25", 1600, 1000, 1.25, False),
           ("1600x1000@1.5", 1600, 1000, 1.5, False),
           ("1600x1000@2", 1600, 1000, 2, False), ("1600x1000@3", 1600, 1000, 3, False),
           ("390x844@3", 390, 844, 3, True), ("390x844@1", 390, 844, 1, True)]
KEPT_STEPS = (6, 10)
# The screen whose ratio is changed at step 6, and the ratios it is changed
# to, up and back down. (Chromium's emulated screen tells the page's media
# queries of no return to a ratio of 1.)
RATIO_CHANGED, RATIO_CHANGES = "1600x1000@1.5", (3, 1.5)
# The phone's pinch, at the step whose labels it looks at, and the farthest
# the page zooms.
PINCH, PINCH_STEP, FARTHEST = 2.5, 9, 5
SMALLEST_LABEL = 9
MEMORY_LIMIT = 64 * 1024 * 1024
# The bytes of one of the page's tiles of the picture (512 pixels square
# and the pixel beyond each edge), and the most tiles that step 0's figure
# touches on any screen.
TILE_BYTES, FIRST_FIGURE_TILES = 513 * 513 * 4, 2
# The least share of a phone's width that problem 1's figure spans.
PHONE_WIDTH, FIRST_FIGURE_SHARE = 600, 2 / 3


def screenshot(driver):
    """What the screen shows, in device pixels."""
    data = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
    return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


def steady_screenshot(driver):
    return steady(lambda: screenshot(driver))


def settle(driver, want):
    """Waits until the model has been told the screen's scale `want`. Each
    look waits for a frame: the browser reports a changed ratio as it
    renders one."""
    for _ in range(100):
        told = driver.execute_script("""
            return new Promise(done => requestAnimationFrame(() => done(
                window.mordune_model().find(c => c.kind === 'image' && c.shown).screenScale)));""")
        if abs(told - want) < 1e-6 * want:
            return True
        time.sleep(0.05)
    return False


def view_middle(driver):
    """The middle of the zoomed view, where a pinch may centre, in its CSS
    pixels."""
    return driver.execute_script("return {x: visualViewport.width / 2, y: visualViewport.height / 2}")


def memory(driver):
    m = driver.execute_script("return window.mordune_memory()")
    return m, m["bitmaps"] + m["buffers"] + m["canvases"]


def pinch(driver, where, desktop, out_dir, failures):
    """The phone pinched around the step's labels, then back."""
    labels = label_boxes(driver)
    p = driver.execute_script(PICTURE)
    shown, (left, top) = p["model"]["shown"], p["rect"][:2]
    xs = [left + (b[0] + b[2] / 2) * shown for b in labels]
    ys = [top + (b[1] + b[3] / 2) * shown for b in labels]
    centre = {"x": sum(xs) / len(xs), "y": sum(ys) / len(ys)}
    driver.execute_cdp_cmd("Input.synthesizePinchGesture", dict(centre, scaleFactor=PINCH))
    zoom = driver.execute_script("return visualViewport.scale")
    if abs(zoom - PINCH) > 0.01:
        failures.append("%s: the pinch zoomed the page to %r" % (where, zoom))
    ratio = p["ratio"]
    if not settle(driver, told_scale(p["model"], ratio, zoom)):
        failures.append("%s: the pinch never reached the picture" % where)
        return
    shot = steady_screenshot(driver)
    shot.save(os.path.join(out_dir, "scale-%s-pinched.png" % where.split()[0]))
    for fault in picture_faults(driver, desktop, PINCH_STEP, label_boxes(driver), shot):
        failures.append("%s pinched: %s" % (where, fault))
    # The labels on the zoomed screen, in its CSS pixels.
    bitmap, _ = surface_bitmap(driver)
    p = driver.execute_script(PICTURE)
    k = ratio * zoom
    x0, y0 = p["rect"][0] * k, p["rect"][1] * k
    on_screen = [b for b in label_boxes(driver)
                 if x0 + b[0] >= 0 and y0 + b[1] >= 0 and x0 + b[0] + b[2] <= shot.width
                 and y0 + b[1] + b[3] <= shot.height]
    heights = sorted(h / ratio for h in label_heights(bitmap, on_screen))
    if not heights:
        failures.append("%s pinched: no label on the screen" % where)
    elif heights[len(heights) // 2] < SMALLEST_LABEL:
        failures.append("%s pinched: labels %r CSS px high" % (where, [round(h, 1) for h in heights]))
    bytes_by_kind, total = memory(driver)
    print("%s pinched: labels %r CSS px high; memory %r, %.1f MB in all" % (
        where, [round(h, 1) for h in heights], bytes_by_kind, total / 2 ** 20))
    if total >= MEMORY_LIMIT:
        failures.append("%s pinched: the pictures take %d bytes" % (where, total))
    # Zoomed in as far as the page goes, the picture is painted no finer
    # than its bound and shown scaled up.
    driver.execute_cdp_cmd("Input.synthesizePinchGesture", dict(view_middle(driver), scaleFactor=FARTHEST / zoom))
    zoom = driver.execute_script("return visualViewport.scale")
    if not settle(driver, told_scale(driver.execute_script(PICTURE)["model"], ratio, zoom)):
        failures.append("%s: pinched to %r, the picture was not painted anew" % (where, zoom))
    for fault in picture_faults(driver, desktop, PINCH_STEP, [], steady_screenshot(driver)):
        failures.append("%s pinched to %r: %s" % (where, zoom, fault))
    bytes_by_kind, total = memory(driver)
    print("%s pinched to %r: memory %r, %.1f MB in all" % (where, zoom, bytes_by_kind, total / 2 ** 20))
    if total >= MEMORY_LIMIT:
        failures.append("%s pinched to %r: the pictures take %d bytes" % (where, zoom, total))
    driver.execute_cdp_cmd("Input.synthesizePinchGesture", dict(view_middle(driver), scaleFactor=1 / zoom))
    if not settle(driver, ratio * driver.execute_script("return visualViewport.scale")):
        failures.append("%s: pinched back, the picture was not painted anew" % where)
    for fault in picture_faults(driver, desktop, PINCH_STEP, label_boxes(driver), steady_screenshot(driver)):
        failures.append("%s pinched back: %s" % (where, fault))


def change_ratio(driver, where, width, height, desktop, failures):
    """The device pixel ratio changed while the step is shown."""
    for ratio in RATIO_CHANGES:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
        # The emulated screen reports its new ratio to the page's media
        # queries once a picture of the screen is taken.
        screenshot(driver)
        if not settle(driver, ratio):
            failures.append("%s: at a ratio of %r the picture was not painted anew" % (where, ratio))
            continue
        for fault in picture_faults(driver, desktop, KEPT_STEPS[0], [], steady_screenshot(driver)):
            failures.append("%s, ratio changed to %r: %s" % (where, ratio, fault))


def fit_faults(driver, screen, step, extent):
    """The picture's fit is its problem's: the figures' extent whole on the
    control, as large as the control allows, up to one pixel per pixel."""
    name, width = screen[0], screen[1]
    m = driver.execute_script(PICTURE)["model"]
    control = m["bounds"][2:]
    fit = figure_fit(control, extent)
    faults = []
    if abs(m["scale"] - fit) > 1e-9:
        faults.append("shown at %r, not at %r, which fits its problem's figures %r to the control %r"
                      % (m["scale"], fit, extent, control))
    if width < PHONE_WIDTH and step == 0 and m["scale"] * extent[0] < FIRST_FIGURE_SHARE * width:
        faults.append("problem 1's figure spans %.0f of the phone's %d pixels" % (m["scale"] * extent[0], width))
    return faults


def play(driver, url, screen, extents, desktop, out_dir, failures):
    """One pass; extents: how far each step's problem's figures reach."""
    name, width, height, ratio, touch = screen
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
    driver.get(url)
    wait_for_scene(driver)
    next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
    bytes_by_kind, total = memory(driver)
    print("%s: memory at step 0 %r, %.1f MB in all" % (name, bytes_by_kind, total / 2 ** 20))
    # Step 0's figure lies in the picture's corner: the page keeps pixels
    # only for the tiles it touches, the rest is the sheet's colour.
    if bytes_by_kind["canvases"] > FIRST_FIGURE_TILES * TILE_BYTES:
        failures.append("%s step 00: the page's canvases hold %d bytes, more than %d tiles" %
                        (name, bytes_by_kind["canvases"], FIRST_FIGURE_TILES))
    for step in range(len(extents)):
        labels = []
        if step:
            label_boxes(driver, restart=True)
            next_button.click()
            labels = label_boxes(driver)
        where = "%s step %02d" % (name, step)
        for fault in fit_faults(driver, screen, step, extents[step]):
            failures.append("%s: %s" % (where, fault))
        shot = steady_screenshot(driver)
        if step in KEPT_STEPS:
            shot.save(os.path.join(out_dir, "scale-%s-step%02d.png" % (name, step)))
        for fault in picture_faults(driver, desktop, step, labels, shot):
            failures.append("%s: %s" % (where, fault))
        if name == RATIO_CHANGED and step == KEPT_STEPS[0]:
            change_ratio(driver, where, width, height, desktop, failures)
        if touch and ratio > 1 and step == PINCH_STEP:
            pinch(driver, where, desktop, out_dir, failures)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    web_dir, program, steps_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    steps = step_count(steps_path)
    extents = step_extents(steps_path)[:steps]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-scale-") as scratch:
        desktop = Desktop(program, scratch)
        server = serve(web_dir)
        driver = browser(os.path.join(scratch, "profile"))
        try:
            url = "http://127.0.0.1:%d/mordune-probe.html" % server.server_address[1]
            for screen in SCREENS:
                play(driver, url, screen, extents, desktop, out_dir, failures)
        finally:
            driver.quit()
            server.shutdown()
    return report("web scale", failures)


if __name__ == "__main__":
    sys.exit(main())
