#!/usr/bin/python3
"""The user's mouse on the page reaching the model, in headless Chromium.

The test page (mordune-probe.html, which reads the model to the test) is
opened at 1600 x 1000 and driven with real pointer input:

- Ctrl-drags on the picture that end on the picture, on the panels above it
  and on the column of buttons: each moves the view record (the positions of
  the hidden scroll bars), and once the button is released anywhere, plain
  moves of the mouse over the picture leave the view where it is. A drag
  that ends outside the picture must still end the lesson's drag.
- The track bar and the scroll bars, which the lesson keeps hidden, shown by
  the test and dragged like any slider: the model's position follows each
  move (window.mordune_model()), the page shows the model's position, and
  the track bar's change reaches the lesson, whose unit it is: a Ctrl-drag
  of k units of the new size moves the view by k.

Usage: input_test.py TEST_PAGE_DIR
"""

import os
import sys
import tempfile

from lesson_page import browser, report, serve, wait_for_scene
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# The view record: the centre of the view in whole world units, which the
# lesson mirrors in its hidden scroll bars (horizontal, vertical).
VIEW = """return ['ScrollBarYoko', 'ScrollBarTate'].map(
    n => Number(document.querySelector('[data-name=' + n + ']').value))"""

# Where a Ctrl-drag that starts at the picture's middle is released, by a
# point of the page given as the element under it and an offset from that
# element's middle.
RELEASES = [
    ("on the picture", "[data-part=sheet]", (-150, 100)),
    ("on the hint panel above the picture", "[data-name=PanelHint]", (0, 0)),
    ("on the column of buttons", "[data-name=PanelMain]", (0, 120)),
]

# The ranged controls, and where on each the test's drag starts and ends,
# as fractions of its length along its orientation.
RANGED = [("TrackBarUnit", 0.5, 0.2), ("ScrollBarYoko", 0.5, 0.8), ("ScrollBarTate", 0.5, 0.3)]

# How many world units the Ctrl-drag that checks the track bar's unit moves.
UNIT_CHECK_UNITS = 4


def middle(driver, selector):
    return driver.execute_script("""
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];""", selector)


def pointer_to(actions, at):
    """Moves the pointer to a point of the viewport, the keys held as they
    are."""
    actions.w3c_actions.pointer_action.move_to_location(at[0], at[1])
    actions.w3c_actions.key_action.pause()


def errors_shown(driver):
    return driver.execute_script("return [...document.querySelectorAll('dialog')].map(d => d.innerText)")


def check_drags(driver, failures):
    """Each Ctrl-drag moves the view; after its release, wherever that was,
    plain moves over the picture leave the view alone."""
    centre = middle(driver, "[data-part=sheet]")
    for where, selector, offset in RELEASES:
        base = middle(driver, selector)
        release = (base[0] + offset[0], base[1] + offset[1])
        before = driver.execute_script(VIEW)
        actions = ActionChains(driver)
        actions.key_down(Keys.CONTROL)
        pointer_to(actions, centre)
        actions.click_and_hold()
        # Two moves on the picture first, so that the drag moves the view
        # whatever becomes of the moves beyond it.
        for step in (1, 2):
            pointer_to(actions, (centre[0] + 40 * step, centre[1] - 30 * step))
        pointer_to(actions, release)
        actions.release()
        actions.key_up(Keys.CONTROL)
        actions.perform()
        dragged = driver.execute_script(VIEW)
        if dragged == before:
            failures.append("a Ctrl-drag released %s left the view at %r" % (where, before))
        moves = ActionChains(driver)
        for dx, dy in ((0, 0), (120, 80), (-160, 40), (60, -140)):
            pointer_to(moves, (centre[0] + dx, centre[1] + dy))
        moves.perform()
        after = driver.execute_script(VIEW)
        if after != dragged:
            failures.append("after a Ctrl-drag released %s, plain moves over the picture moved the view "
                            "from %r to %r" % (where, dragged, after))
    for error in errors_shown(driver):
        failures.append("the drags showed the error %r" % error)


def ranged_state(driver, name):
    """The model's side of a ranged control and its element's value."""
    return driver.execute_script("""
        const c = window.mordune_model().find(c => c.name === arguments[0]);
        const e = document.querySelector('[data-peer="' + c.peer + '"]');
        return {position: c.position === undefined ? null : c.position, shown: Number(e.value)};""", name)


def show_ranged(driver, name):
    """Shows a hidden ranged element above whatever covers it, where the
    model placed it; returns its rectangle in the viewport."""
    return driver.execute_script("""
        const e = document.querySelector('[data-name=' + arguments[0] + ']');
        e.style.display = 'block';
        e.style.zIndex = '10';
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];""", name)


def hide_ranged(driver, name):
    driver.execute_script("""
        const e = document.querySelector('[data-name=' + arguments[0] + ']');
        e.style.display = 'none';
        e.style.zIndex = '';""", name)


def along(rect, fraction):
    """The point at `fraction` of an element's length along its longer
    side, in the middle across it."""
    left, top, width, height = rect
    if width >= height:
        return (round(left + width * fraction), round(top + height / 2))
    return (round(left + width / 2), round(top + height * fraction))


def check_ranged(driver, failures):
    """Dragging each ranged control moves the model's position to what the
    page shows; the model's position is what the page then shows."""
    for name, start, end in RANGED:
        rect = show_ranged(driver, name)
        before = ranged_state(driver, name)
        actions = ActionChains(driver)
        pointer_to(actions, along(rect, start))
        actions.click_and_hold()
        pointer_to(actions, along(rect, (start + end) / 2))
        pointer_to(actions, along(rect, end))
        actions.release()
        actions.perform()
        after = ranged_state(driver, name)
        hide_ranged(driver, name)
        if after["shown"] == before["shown"]:
            failures.append("%s: the drag did not move the slider from %r" % (name, before["shown"]))
        elif after["position"] != after["shown"]:
            failures.append("%s: moved on the page from %r to %r, the model's position is %r" %
                            (name, before["shown"], after["shown"], after["position"]))
    for error in errors_shown(driver):
        failures.append("the ranged controls showed the error %r" % error)


def check_unit(driver, failures):
    """The track bar's position is the lesson's unit, in pixels per world
    unit: a Ctrl-drag across the picture by UNIT_CHECK_UNITS times that
    many pixels moves the view's centre by that many units."""
    unit = ranged_state(driver, "TrackBarUnit")["shown"]
    centre = middle(driver, "[data-part=sheet]")
    before = driver.execute_script(VIEW)
    actions = ActionChains(driver)
    actions.key_down(Keys.CONTROL)
    pointer_to(actions, centre)
    actions.click_and_hold()
    pointer_to(actions, (centre[0] - UNIT_CHECK_UNITS * unit, centre[1]))
    actions.release()
    actions.key_up(Keys.CONTROL)
    actions.perform()
    moved = driver.execute_script(VIEW)[0] - before[0]
    # The record is rounded to whole units.
    if abs(abs(moved) - UNIT_CHECK_UNITS) > 1:
        failures.append("with the unit at %d, a Ctrl-drag of %d px moved the view by %d units, not %d" %
                        (unit, UNIT_CHECK_UNITS * unit, moved, UNIT_CHECK_UNITS))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    web_dir = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-input-") as scratch:
        server = serve(web_dir)
        driver = browser(os.path.join(scratch, "profile"))
        try:
            driver.get("http://127.0.0.1:%d/mordune-probe.html" % server.server_address[1])
            wait_for_scene(driver)
            check_drags(driver, failures)
            check_ranged(driver, failures)
            check_unit(driver, failures)
        finally:
            driver.quit()
            server.shutdown()
    return report("web input", failures)


if __name__ == "__main__":
    sys.exit(main())
