#!/usr/bin/python3
"""The page's keys in headless Chromium: the browser keeps its own keys and
the lesson keeps its.

The test page (mordune-probe.html, which reads the model to the test) is
opened at 1600 x 1000, and
- the page's key events are read in the model's terms (KeyFromPage in
  web_input.cpp, through the test page's probe) as a table of cases says;
- keys are pressed as a user presses them (DevTools' Input.dispatchKeyEvent)
  and a listener that the test adds after the page's own sees whether the
  page kept each from the browser (defaultPrevented). The browser's keys
  must reach the browser and do there what they do: Ctrl with =, + or the
  keypad's + zooms in, with - zooms out, with 0 back to 1, F5 and Ctrl+R
  reload the page; F11, Ctrl+P, Ctrl+F, Ctrl+L and ⌘+R are not kept either.
  The lesson's keys must be kept and do what they did: Tab keeps the focus
  on 次へ, Down and Up bring it back there, Space, a letter and Escape
  change nothing, Alt+Left moves the view record, Enter plays the next
  step.

Usage: keys_test.py TEST_PAGE_DIR
"""

import os
import sys
import tempfile
import time

from lesson_page import browser, panel_texts, report, serve, wait_for_scene

# A key event's `key` and `code`, and the model's virtual key of them.
OTHER = 0xFF
PAGE_KEYS = [
    ("a letter", "a", "KeyA", 65), ("a capital", "A", "KeyA", 65),
    ("a letter by its place, whatever it types", "a", "KeyQ", 81),
    ("a digit", "1", "Digit1", 49), ("a digit's place typing another character", "&", "Digit1", 49),
    ("Left", "ArrowLeft", "ArrowLeft", 37), ("Up", "ArrowUp", "ArrowUp", 38),
    ("Right", "ArrowRight", "ArrowRight", 39), ("Down", "ArrowDown", "ArrowDown", 40),
    ("Tab", "Tab", "Tab", 9), ("Enter", "Enter", "Enter", 13), ("the keypad's Enter", "Enter", "NumpadEnter", 13),
    ("Escape", "Escape", "Escape", 27), ("Space", " ", "Space", 32), ("Backspace", "Backspace", "Backspace", 8),
    ("Page Up", "PageUp", "PageUp", 33), ("Page Down", "PageDown", "PageDown", 34), ("Home", "Home", "Home", 36),
    ("End", "End", "End", 35), ("Insert", "Insert", "Insert", 45), ("Delete", "Delete", "Delete", 46),
    ("Shift", "Shift", "ShiftLeft", 16), ("Control", "Control", "ControlRight", 17), ("Alt", "Alt", "AltLeft", 18),
    ("F1", "F1", "F1", 112), ("F5", "F5", "F5", 116), ("F11", "F11", "F11", 122), ("F24", "F24", "F24", 135),
    ("F25 is no key of the model's", "F25", "F25", OTHER), ("Fn", "Fn", "Fn", OTHER),
    ("=", "=", "Equal", 0xBB), ("+ on the = key", "+", "Equal", 0xBB), ("+ of a German keyboard", "+", "BracketRight", 0xBB),
    ("+ of a Japanese keyboard", "+", "Semicolon", 0xBB), ("-", "-", "Minus", 0xBD), ("_ on the - key", "_", "Minus", 0xBD),
    ("the keypad's +", "+", "NumpadAdd", 0x6B), ("the keypad's -", "-", "NumpadSubtract", 0x6D),
    ("the keypad's 0", "0", "Numpad0", 0x60), ("the keypad's 7", "7", "Numpad7", 0x67),
    ("the keypad's 7 without Num Lock", "Home", "Numpad7", 36), ("the keypad's 0 without Num Lock", "Insert", "Numpad0", 45),
    ("the keypad's *", "*", "NumpadMultiply", OTHER), (";", ";", "Semicolon", OTHER),
    ("Meta", "Meta", "MetaLeft", OTHER), ("a dead key", "Dead", "Quote", OTHER), ("ä", "ä", "Quote", OTHER),
]

ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# Every keydown the page gets, and whether the page kept it from the browser
# by then: the test's listener on the window comes after the page's.
WATCH = """window.keys_seen = [];
    window.addEventListener('keydown', e => window.keys_seen.push(e.defaultPrevented));"""
LAST_KEPT = "return window.keys_seen ? window.keys_seen[window.keys_seen.length - 1] : null"
VIEW = """return ['ScrollBarYoko', 'ScrollBarTate'].map(
    n => Number(document.querySelector('[data-name=' + n + ']').value))"""
FOCUS = "return document.activeElement && document.activeElement.dataset.name"
RATIO = "return window.devicePixelRatio"


def press(driver, key, code, vk, modifiers=0, text=None):
    """A key pressed and released as the user's keyboard does it."""
    down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code, "windowsVirtualKeyCode": vk,
            "nativeVirtualKeyCode": vk, "modifiers": modifiers}
    if text:
        down.update(text=text, unmodifiedText=text)
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                                      "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk,
                                                      "modifiers": modifiers})
    time.sleep(0.1)


def until(condition, seconds=5):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def page_keys(driver, failures):
    for what, key, code, want in PAGE_KEYS:
        got = driver.execute_script("return window.mordune_key_from_page(arguments[0], arguments[1])", key, code)
        if got != want:
            failures.append("the page's %s (key %r, code %r) is the model's key %#x, not %#x" % (what, key, code, got, want))


def browser_keys(driver, failures):
    """The browser's keys reach the browser: zoom, then keys whose effect the
    page cannot see, then reload."""
    zooms = [("Ctrl+=", ("=", "Equal", 187, CTRL), 1), ("Ctrl++", ("+", "Equal", 187, CTRL | SHIFT), 1),
             ("Ctrl+-", ("-", "Minus", 189, CTRL), -1), ("Ctrl+0", ("0", "Digit0", 48, CTRL), 0),
             ("Ctrl and the keypad's +", ("+", "NumpadAdd", 107, CTRL), 1),
             ("Ctrl and the keypad's -", ("-", "NumpadSubtract", 109, CTRL), -1)]
    for what, args, way in zooms:
        before = driver.execute_script(RATIO)
        press(driver, *args)
        if driver.execute_script(LAST_KEPT) is not False:
            failures.append("%s was kept from the browser" % what)
        ratio = driver.execute_script(RATIO)
        zoomed = ratio == 1 if way == 0 else (ratio - before) * way > 0
        if not zoomed:
            failures.append("%s left the page's zoom at %r (from %r)" % (what, ratio, before))
    for what, args in [("F11", ("F11", "F11", 122)), ("Ctrl+P", ("p", "KeyP", 80, CTRL)),
                       ("Ctrl+F", ("f", "KeyF", 70, CTRL)), ("Ctrl+L", ("l", "KeyL", 76, CTRL)),
                       ("⌘+R", ("r", "KeyR", 82, META)), ("Ctrl+Shift+P", ("P", "KeyP", 80, CTRL | SHIFT))]:
        press(driver, *args)
        if driver.execute_script(LAST_KEPT) is not False:
            failures.append("%s was kept from the browser" % what)


def reload_keys(driver, failures):
    for what, args in [("F5", ("F5", "F5", 116)), ("Ctrl+R", ("r", "KeyR", 82, CTRL))]:
        driver.execute_script("window.before_reload = true")
        press(driver, *args)
        if not until(lambda: not driver.execute_script("return !!window.before_reload")):
            failures.append("%s did not reload the page" % what)
            continue
        wait_for_scene(driver)


def lesson_keys(driver, failures):
    """The lesson's keys are kept from the browser and do what they did."""
    texts, view = panel_texts(driver), driver.execute_script(VIEW)

    def kept(what):
        if driver.execute_script(LAST_KEPT) is not True:
            failures.append("%s was not kept from the browser" % what)

    for what, args in [("Tab", ("Tab", "Tab", 9)), ("Shift+Tab", ("Tab", "Tab", 9, SHIFT)),
                       ("Space", (" ", "Space", 32, 0, " ")), ("a letter", ("a", "KeyA", 65, 0, "a")),
                       ("Escape", ("Escape", "Escape", 27))]:
        press(driver, *args)
        kept(what)
        if driver.execute_script(FOCUS) != "ButtonNext":
            failures.append("%s took the focus from 次へ to %r" % (what, driver.execute_script(FOCUS)))
    if panel_texts(driver) != texts or driver.execute_script(VIEW) != view:
        failures.append("Tab, Space, a letter or Escape changed the lesson")
    press(driver, "ArrowDown", "ArrowDown", 40)
    kept("Down")
    press(driver, "ArrowUp", "ArrowUp", 38)
    kept("Up")
    if driver.execute_script(FOCUS) != "ButtonNext":
        failures.append("Down and Up left the focus on %r" % driver.execute_script(FOCUS))
    press(driver, "ArrowLeft", "ArrowLeft", 37, ALT)
    kept("Alt+Left")
    if driver.execute_script(VIEW) == view:
        failures.append("Alt+Left left the view record at %r" % (view,))
    press(driver, "Enter", "Enter", 13, 0, "\r")
    kept("Enter")
    if panel_texts(driver) == texts:
        failures.append("Enter did not play the next step: the panels read %r" % (texts,))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    failures = []
    server = serve(sys.argv[1])
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            driver.get("http://127.0.0.1:%d/mordune-probe.html" % server.server_address[1])
            wait_for_scene(driver)
            page_keys(driver, failures)
            driver.execute_script(WATCH)
            lesson_keys(driver, failures)
            browser_keys(driver, failures)
            reload_keys(driver, failures)
        finally:
            driver.quit()
            server.shutdown()
    return report("web keys", failures)


if __name__ == "__main__":
    sys.exit(main())
