#!/usr/bin/python3
"""The explorations on the page, in headless Chromium: what a screen reader
reads and hears of them, and fingers and a mouse that go astray.

The test page (mordune-probe.html, which reads the model to the test) is
opened with ?explore=1, 2 and 3 (each of its sliders) at 1600 x 1000:

- The slider, in the page's accessibility tree (DevTools' Accessibility
  domain): its role is slider and its name says what it moves; its value in
  words is its aria-valuetext, read from the element, since that tree
  reports only the number. Tab reaches it, and its arrows, Home and End
  move the model's position, which the words follow.
- The figure's polite live region: while keys follow one another it keeps
  what it said; once the learner pauses it says the figure's name and new
  description, which holds every number the hint panel shows. The hint
  panel itself, whose numbers follow every step, is no live region.
- The first exploration's point I, under two fingers at once (touch
  events of two touch points): the first finger, on I, drags it, and the
  second, on the other copy's I, moves nothing, before and after the first
  is lifted. A mouse drag of I let go outside the page ends there, and one
  during which the viewport is resized keeps I on its path.

Usage: explore_test.py TEST_PAGE_DIR
"""

import os
import re
import sys
import tempfile
import time

from lesson_page import SPOKEN, browser, report, serve, upright_fill_faults, wait_for_scene
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# Each exploration: its address, its slider's name, and its slider's
# position from the lesson's form description.
EXPLORATIONS = [("1", "TrackBarPoint", 20), ("2", "TrackBarUnit", 4), ("3", "TrackBarD", 20), ("3", "TrackBarC", 15)]

# A unit of the first exploration's figure in the picture's pixels, which
# moves I by ten positions of the slider.
UNIT = 40


def pixel_of_i(position, copy):
    """The first exploration's I in a copy of the figure, in the picture's
    pixels (form_explore1.h: origins 150 and 450 across, 250 down; GH at
    x = -2 + position / 10, I on BD at height 3 (x + 2) / 5)."""
    x = -2 + position / 10
    return (150 + 300 * copy + UNIT * x, 250 - UNIT * 3 * (x + 2) / 5)

# What the page says of a picture: the live region's words, and the words
# the picture is described by.
FIGURE_SAID = """
    const heard = document.querySelector('[data-part=figure-announcement]');
    const said = document.getElementById(document.querySelector('[data-kind=image]').getAttribute('aria-describedby'));
    return [heard.textContent, [...heard.children].map(p => p.textContent), said.textContent];"""

# A number as the texts write it, in either set of digits.
NUMBER = re.compile(r"[0-9０-９][0-9０-９.．,，]*")


def model(driver, name):
    return driver.execute_script("return window.mordune_model().find(c => c.name === arguments[0])", name)


def slider_in_tree(driver, name):
    """The slider's node in the page's accessibility tree."""
    element = driver.execute_cdp_cmd("Runtime.evaluate", {
        "expression": "document.querySelector('[data-name=%s]')" % name})["result"]["objectId"]
    nodes = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                   {"objectId": element, "fetchRelatives": False})["nodes"]
    return nodes[0] if nodes else {}


def value_text(driver, name):
    return driver.execute_script(
        "return document.querySelector('[data-name=' + arguments[0] + ']').getAttribute('aria-valuetext')", name)


def wait_until(check, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        if check():
            return True
        time.sleep(0.05)
    return False


def check_slider(driver, explore, name, start, failures):
    node = slider_in_tree(driver, name)
    role = node.get("role", {}).get("value")
    label = node.get("name", {}).get("value")
    if role != "slider":
        failures.append("?explore=%s: the slider's role is %r" % (explore, role))
    if not label:
        failures.append("?explore=%s: the slider has no name" % explore)
    words = value_text(driver, name)
    if not words or words == str(start):
        failures.append("?explore=%s: the slider's value in words is %r" % (explore, words))
    # Tab reaches it.
    for _ in range(6):
        if driver.execute_script("return document.activeElement.dataset.name") == name:
            break
        ActionChains(driver).send_keys(Keys.TAB).perform()
    if driver.execute_script("return document.activeElement.dataset.name") != name:
        failures.append("?explore=%s: Tab does not reach the slider" % explore)
        return
    lo, hi = model(driver, name)["range"]
    said = {words}
    for key, want in ((Keys.ARROW_RIGHT, start + 1), (Keys.ARROW_LEFT, start), (Keys.END, hi), (Keys.HOME, lo)):
        ActionChains(driver).send_keys(key).perform()
        position = model(driver, name)["position"]
        shown = int(driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % name).get_attribute("value"))
        if position != want or shown != want:
            failures.append("?explore=%s: after %r the model is at %r and the page shows %r, not %r" %
                            (explore, key, position, shown, want))
        said.add(value_text(driver, name))
    if len(said) < 4:
        failures.append("?explore=%s: the words do not follow the position: %r" % (explore, said))
    node = slider_in_tree(driver, name)
    if node.get("value", {}).get("value") != lo:
        failures.append("?explore=%s: the tree's value is %r, not %r" % (explore, node.get("value"), lo))


def check_heard(driver, explore, name, failures):
    """Keys in a row say nothing new of the figure; the pause says it all.
    The hint panel, whose numbers follow every step, is no live region; the
    question above it is one."""
    live = driver.execute_script("return ['PanelToi', 'PanelHint'].map(n => "
                                 "document.querySelector('[data-name=' + n + ']').getAttribute('aria-live'))")
    if live != ["polite", "off"]:
        failures.append("?explore=%s: the question and the hint are live %r, not polite and off" % (explore, live))
    # What the last pause said, once the keys before have had theirs.
    time.sleep(2)
    before = driver.execute_script(FIGURE_SAID)[0]
    # Keys and a look at the live region in one go, as fast as keys come:
    # the pause's clock has not run out meanwhile. They end three short of
    # the slider's end, where neither exploration opens.
    during = driver.execute_script("""
        const key = k => document.dispatchEvent(new KeyboardEvent('keydown', {key: k, code: k, bubbles: true}));
        key('End');
        for (let i = 0; i < 3; ++i) key('ArrowLeft');
        return document.querySelector('[data-part=figure-announcement]').textContent;""")
    if during != before:
        failures.append("?explore=%s: the live region spoke while the keys came: %r" % (explore, during))
    if not wait_until(lambda: driver.execute_script(FIGURE_SAID)[0] != before):
        failures.append("?explore=%s: after the pause the live region still says %r" % (explore, before))
        return
    heard, paragraphs, described = driver.execute_script(FIGURE_SAID)
    if len(paragraphs) != 2 or paragraphs[1] != described:
        failures.append("?explore=%s: the live region says %r, the figure is described as %r" %
                        (explore, paragraphs, described))
    hint = driver.execute_script(SPOKEN, driver.find_element(By.CSS_SELECTOR, "[data-name=PanelHint]"))[0]
    missing = [n for n in NUMBER.findall(hint) if n not in heard]
    if missing:
        failures.append("?explore=%s: the hint shows %r, which the announcement %r does not say" %
                        (explore, missing, heard))
    if re.search(r"nan|inf", heard + hint, re.IGNORECASE):
        failures.append("?explore=%s: a number that is none: %r, %r" % (explore, heard, hint))


def picture_at(driver, x, y):
    r = driver.execute_script("const r = document.querySelector('[data-kind=image]').getBoundingClientRect();"
                              "return [r.left, r.top]")
    return r[0] + x, r[1] + y


def touch(driver, kind, points):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in points.items()]})


def check_fingers(driver, failures):
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    start = model(driver, "TrackBarPoint")["position"]
    first, second = picture_at(driver, *pixel_of_i(start, 0)), picture_at(driver, *pixel_of_i(start, 1))
    position = lambda: model(driver, "TrackBarPoint")["position"]  # noqa: E731
    touch(driver, "touchStart", {0: first})
    touch(driver, "touchStart", {0: first, 1: second})
    touch(driver, "touchMove", {0: (first[0] + UNIT, first[1]), 1: (second[0] - 2 * UNIT, second[1])})
    moved = start + 10
    if position() != moved:
        failures.append("two fingers: the first moved I one unit right, the slider is at %r, not %r" %
                        (position(), moved))
    touch(driver, "touchMove", {0: (first[0] + UNIT, first[1]), 1: (second[0] + 3 * UNIT, second[1])})
    if position() != moved:
        failures.append("two fingers: the second finger moved I to %r" % position())
    touch(driver, "touchEnd", {1: (second[0] + 3 * UNIT, second[1])})
    touch(driver, "touchMove", {1: (second[0] - 3 * UNIT, second[1])})
    if position() != moved:
        failures.append("two fingers: after the first was lifted, the second moved I to %r" % position())
    touch(driver, "touchEnd", {})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def mouse(driver, kind, at, buttons):
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": at[0], "y": at[1], "button": "left", "buttons": buttons, "clickCount": 1})


def check_mouse_outside(driver, failures):
    hi = model(driver, "TrackBarPoint")["range"][1]
    grip = picture_at(driver, *pixel_of_i(model(driver, "TrackBarPoint")["position"], 0))
    mouse(driver, "mousePressed", grip, 1)
    mouse(driver, "mouseMoved", (grip[0] + 3000, grip[1]), 1)
    mouse(driver, "mouseReleased", (grip[0] + 3000, grip[1] + 2000), 0)
    if model(driver, "TrackBarPoint")["position"] != hi:
        failures.append("a drag out of the page's right edge took I to %r, not D's end %r" %
                        (model(driver, "TrackBarPoint")["position"], hi))
    for dx in (-200, -100, 0):
        mouse(driver, "mouseMoved", (grip[0] + dx, grip[1]), 0)
    if model(driver, "TrackBarPoint")["position"] != hi:
        failures.append("after a release outside the page, a move over the picture took I to %r" %
                        model(driver, "TrackBarPoint")["position"])


def check_resize_during_drag(driver, failures):
    """The viewport resized in the middle of a drag of I, down to a phone's
    and back: I stays on BD and the numbers stay numbers."""
    name = "TrackBarPoint"
    lo, hi = model(driver, name)["range"]
    grip = picture_at(driver, *pixel_of_i(model(driver, name)["position"], 0))
    mouse(driver, "mousePressed", grip, 1)
    positions = {model(driver, name)["position"]}
    for width, height, dx in ((390, 844, 40), (800, 600, -300), (1600, 1000, 20)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        mouse(driver, "mouseMoved", (grip[0] + dx, grip[1]), 1)
        position = model(driver, name)["position"]
        positions.add(position)
        hint = driver.execute_script(SPOKEN, driver.find_element(By.CSS_SELECTOR, "[data-name=PanelHint]"))[0]
        if not lo <= position <= hi or re.search(r"nan|inf", hint, re.IGNORECASE):
            failures.append("a drag resized to %d x %d: the slider at %r, the hint %r" % (width, height, position, hint))
    if len(positions) < 2:
        failures.append("a drag resized on the way never moved I from %r" % positions)
    mouse(driver, "mouseReleased", (grip[0], grip[1]), 0)
    released = model(driver, name)["position"]
    mouse(driver, "mouseMoved", (grip[0] + 200, grip[1]), 0)
    if model(driver, name)["position"] != released:
        failures.append("after a drag resized on the way, a move with no button moved I")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    web_dir = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-explore-") as scratch:
        server = serve(web_dir)
        driver = browser(os.path.join(scratch, "profile"))
        try:
            for explore, name, start in EXPLORATIONS:
                driver.get("http://127.0.0.1:%d/mordune-probe.html?explore=%s" % (server.server_address[1], explore))
                wait_for_scene(driver)
                if name == "TrackBarD":
                    # Upright, its Max at the top: CD at 2 of 0.2 to 2.5.
                    failures += upright_fill_faults(driver, name, (2 - 0.2) / (2.5 - 0.2))
                check_slider(driver, explore, name, start, failures)
                check_heard(driver, explore, name, failures)
                if explore == "1":
                    driver.get("http://127.0.0.1:%d/mordune-probe.html?explore=1" % server.server_address[1])
                    wait_for_scene(driver)
                    check_mouse_outside(driver, failures)
                    check_resize_during_drag(driver, failures)
                    driver.get("http://127.0.0.1:%d/mordune-probe.html?explore=1" % server.server_address[1])
                    wait_for_scene(driver)
                    check_fingers(driver, failures)
                errors = driver.execute_script("return [...document.querySelectorAll('dialog')].map(d => d.innerText)")
                failures += ["?explore=%s showed the error %r" % (explore, e) for e in errors]
        finally:
            driver.quit()
            server.shutdown()
    return report("web explorations", failures)


if __name__ == "__main__":
    sys.exit(main())
