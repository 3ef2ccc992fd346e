#!/usr/bin/python3
"""The lesson in headless Chromium, against the desktop program.

Serves the web build's folder on 127.0.0.1, opens the test page (mordune-probe.html:
the lesson's page with the probes that read the model) at a 1600 x 1000
viewport and drives it with real clicks and key presses through both passes
of the script. Checks the layout (41-px mincho panels, the 109-px column
with 次へ at 24, 288 and 終了 at its foot, the title), the panel texts of
every step, the keys (Enter presses 次へ, Tab keeps the focus there, Space
and letters do nothing, Alt+arrows and a Ctrl-drag (which moves the view
record) redraw nothing and show
no error), accessibility labels,
and that "終了" ends the page. The surface's bitmap after every step must
equal the desktop program's picture of the same step (mordune
--export-steps) outside the boxes where either build drew text, and inside
them be made of the lesson's exact colours only.

Then the page is opened again at the smaller screens of SIZES (touch
emulated on the last three, where 次へ is tapped) and played through one
pass and the start of the next. At every step, at every size: the panels'
texts, no caption or button cut, the surface, both buttons and every caption
line inside the viewport, no sideways scrolling, the same accessibility
tree as at 1600 x 1000, and the backend contract (backend_contract.py:
hidden controls neither drawn, hit, focusable nor heard; places, bevels and
captions as the model says). A tablet is turned mid-lesson and back, and
keeps its step. At two steps of each size the figure must be the desktop's
painted at the same scale, as far as both bitmaps reach (where the program
paints at no such scale, in the lesson's colours alone). Screenshots are
kept: three steps at 1600 x 1000 and one (step 10, the longest hint) at each
other size.

Usage: web_test.py TEST_PAGE_DIR DESKTOP_PROGRAM LESSON_TEXTS_H LESSON_STEPS_JSON OUT_DIR
"""

import os
import subprocess
import sys
import tempfile
import time

import backend_contract
from lesson_page import (LESSON_COLOURS, SPOKEN, STEP_TEXTS, browser, compare, lesson_texts, panel_texts, report,
                         serve, step_count, step_titles, surface_bitmap, wait_for_scene)
from picture_checks import Desktop
from PIL import Image
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

# The viewports played at besides 1600 x 1000: width, height, and whether
# touch is emulated (and 次へ tapped).
SIZES = [(1366, 768, False), (1280, 800, False), (1024, 768, False), (1180, 820, True), (820, 1180, True),
         (390, 844, True)]
# The steps played at those sizes: one pass and the start of the next.
SMALL_SCREEN_STEPS = [(1, step) for step in range(len(STEP_TEXTS))] + [(2, step) for step in range(3)]
# The step whose screenshot is kept at every size: the longest hint.
KEPT_STEP = (1, 10)
# The steps whose pictures are compared with the desktop's at those sizes.
PICTURE_STEPS = [(1, 2), KEPT_STEP]

# What is checked at every step, in the page: nothing scrolls, the surface's
# control, the shown buttons and every caption line lie inside the viewport, no
# button's text is cut, and in the page's layout for small screens (narrower
# than the form's least width of 480, or upright) each button is a 44 x 44
# touch target, 次へ the larger.
STEP_CHECKS = """
    const faults = [], vw = innerWidth, vh = innerHeight, touch = vw < 480 || vh > vw;
    const de = document.documentElement;
    if (de.scrollWidth > vw || de.scrollHeight > vh) faults.push('the page scrolls: ' + [de.scrollWidth, de.scrollHeight]);
    const inside = (what, r) => {
        if (r.left < -0.5 || r.top < -0.5 || r.right > vw + 0.5 || r.bottom > vh + 0.5)
            faults.push(what + ' outside the viewport: ' + [r.left, r.top, r.right, r.bottom].map(v => +v.toFixed(1)));
    };
    // The picture's sheet may reach beyond its control, which shows only
    // what lies on it: the current problem's figure, fitted to it.
    inside('the surface', document.querySelector('[data-part=sheet]').parentNode.getBoundingClientRect());
    const buttons = [...document.querySelectorAll('button')].filter(b => b.checkVisibility());
    if (buttons.length !== 2) faults.push(buttons.length + ' buttons shown');
    for (const b of buttons) {
        const r = b.getBoundingClientRect();
        inside(b.textContent, r);
        if (b.scrollWidth > b.clientWidth || b.scrollHeight > b.clientHeight) faults.push(b.textContent + ' is cut');
        if (touch && (r.width < 44 || r.height < 44)) faults.push(b.textContent + ' is ' + r.width + ' x ' + r.height);
    }
    const area = text => { const r = buttons.find(b => b.textContent === text).getBoundingClientRect(); return r.width * r.height; };
    if (touch && buttons.length === 2 && area('次へ') <= area('終了')) faults.push('次へ is not the larger');
    for (const line of document.querySelectorAll('[data-part=line]')) {
        if (!line.checkVisibility()) continue;
        const range = document.createRange();
        range.selectNodeContents(line);
        inside('caption line ' + JSON.stringify(line.textContent), range.getBoundingClientRect());
    }
    return faults;"""

def set_viewport(driver, width, height, touch):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})


def tap(driver, element):
    """A finger's tap at the middle of an element."""
    x, y = driver.execute_script(
        "const r = arguments[0].getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]",
        element)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def accessibility_tree(driver):
    """What a screen reader is offered: the roles and names of the tree's
    nodes that are not ignored, in order."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value")) for n in nodes
            if not n.get("ignored") and n.get("role", {}).get("value") not in ("generic", "none", "InlineTextBox")]


def check_step(driver, where, step, texts, touch, failures, screenshot=None, heard=None):
    """Every check of one step at one size."""
    want = tuple(texts.get(n, "") for n in STEP_TEXTS[step])
    if panel_texts(driver) != want:
        failures.append("%s: panels %r, expected %r" % (where, panel_texts(driver), want))
    for fault in driver.execute_script(STEP_CHECKS) + backend_contract.run(driver, screenshot):
        failures.append("%s: %s" % (where, fault))
    if heard is not None:
        tree = accessibility_tree(driver)
        if step in heard and tree != heard[step]:
            failures.append("%s: accessibility tree %r, at 1600 x 1000 %r" % (where, tree, heard[step]))
        heard.setdefault(step, tree)


def play_small_screen(driver, url, width, height, touch, texts, out_dir, desktop, heard, failures):
    """One pass and the start of the next at a smaller screen, every step
    checked; a tablet in portrait is turned to landscape and back. At a few
    steps the figure must be the desktop's painted at the same scale (the
    fit of the picture to its control), as far as both bitmaps reach:
    however the page is laid out, the lesson draws the same picture; where
    the program paints at no such scale, the figure is in the lesson's
    colours alone."""
    set_viewport(driver, width, height, touch)
    driver.get(url)
    wait_for_scene(driver)
    size = "%dx%d" % (width, height)
    next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
    if not driver.execute_script("return document.activeElement === arguments[0]", next_button):
        failures.append("%s: the focus is not on 次へ" % size)
    for number, (pass_number, step) in enumerate(SMALL_SCREEN_STEPS):
        if number:
            if touch:
                tap(driver, next_button)
            elif number % 2:
                next_button.click()
            else:
                ActionChains(driver).send_keys(Keys.ENTER).perform()
        where = "%s pass%d-step%02d" % (size, pass_number, step)
        screenshot = None
        if (pass_number, step) == KEPT_STEP:
            path = os.path.join(out_dir, "size-%s.png" % size)
            driver.save_screenshot(path)
            screenshot = Image.open(path)
        check_step(driver, where, step, texts, touch, failures, screenshot, heard)
        if (pass_number, step) in PICTURE_STEPS:
            web, boxes = surface_bitmap(driver)
            paint = [c for c in backend_contract.model(driver) if c["kind"] == "image" and c["shown"]][0]["paintScale"]
            reference = desktop.picture(step, paint)
            if reference is None:
                strange = [c for n, c in web.getcolors(1 << 24) if c not in LESSON_COLOURS]
                if strange:
                    failures.append("%s: colours not the lesson's: %r" % (where, strange[:5]))
            else:
                common = (0, 0, min(web.width, reference.width), min(web.height, reference.height))
                compare(web.crop(common), reference.crop(common), boxes, where, failures)
    if (width, height) == (820, 1180):
        # Turned: the other layout at once, the same step, the focus kept.
        step = SMALL_SCREEN_STEPS[-1][1]
        for w, h in ((height, width), (width, height)):
            set_viewport(driver, w, h, touch)
            for _ in range(40):
                if driver.execute_script("const f = document.querySelector('[data-kind=form]').style;"
                                         "return f.width === innerWidth + 'px' && f.height === innerHeight + 'px'"):
                    break
                time.sleep(0.05)
            where = "%s turned to %dx%d" % (size, w, h)
            check_step(driver, where, step, texts, touch, failures, None, heard)
            column = [c for c in backend_contract.model(driver) if c["name"] == "PanelMain"][0]["bounds"]
            want = [w - 109, 0, 109, h] if w > h else [0, h - column[3], w, column[3]]
            if column != want:
                failures.append("%s: the column at %r, expected %r" % (where, column, want))
            if not driver.execute_script("return document.activeElement === arguments[0]", next_button):
                failures.append("%s: the focus left 次へ" % where)
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        check_step(driver, "%s turned back, then Enter" % size, step + 1, texts, touch, failures, None, heard)


# What holds text on the page, seen or for screen readers only.
TEXT_HOLDERS = ("[data-part=line]", "[data-part=spoken]", "button", "[data-part=figure-description] p",
                "[data-part=figure-announcement]")


def mixed_faces(driver):
    """Each text on the page is set in one face: a face that lacks some of
    its glyphs makes the browser look for another glyph by glyph, which
    slows the page's first layout."""
    driver.execute_cdp_cmd("DOM.enable", {})
    driver.execute_cdp_cmd("CSS.enable", {})
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1})["root"]["nodeId"]
    faults = []
    for selector in TEXT_HOLDERS:
        for node in driver.execute_cdp_cmd("DOM.querySelectorAll", {"nodeId": root, "selector": selector})["nodeIds"]:
            fonts = driver.execute_cdp_cmd("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
            if len(fonts) > 1:
                faults.append("%s is set in %s" % (selector, ", ".join(
                    "%s (%d glyphs)" % (f["familyName"], f["glyphCount"]) for f in fonts)))
    return faults


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    web_dir, program, texts_path, steps_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    texts = lesson_texts(texts_path)
    steps = step_count(steps_path)
    failures = []
    # The accessibility tree of each step at 1600 x 1000.
    heard = {}
    with tempfile.TemporaryDirectory(prefix="mordune-web-") as scratch:
        desktop_dir = os.path.join(scratch, "desktop")
        os.mkdir(desktop_dir)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        subprocess.run([program, "--export-steps", desktop_dir], env=env, check=True, capture_output=True,
                       timeout=120)
        desktop = Desktop(program, os.path.join(scratch, "scaled"))
        server = serve(web_dir)
        driver = browser(os.path.join(scratch, "profile"))
        try:
            url = "http://127.0.0.1:%d/mordune-probe.html" % server.server_address[1]
            driver.get(url)
            driver.implicitly_wait(5)
            wait_for_scene(driver)
            next_button = driver.find_element(By.XPATH, "//button[text()='次へ']")
            quit_button = driver.find_element(By.XPATH, "//button[text()='終了']")
            panels = [driver.find_element(By.CSS_SELECTOR, "[data-name=%s]" % name) for name in ("PanelToi", "PanelHint")]
            layout = driver.execute_script("""
                const r = e => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
                return [r(arguments[0]), r(arguments[1]), r(arguments[0].parentNode), document.title,
                        document.activeElement === arguments[0],
                        getComputedStyle(arguments[2]).fontFamily, r(arguments[2]), r(arguments[3]),
                        r(document.querySelector('[data-part=sheet]'))];""",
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
                for step in range(steps):
                    if pass_number > 1 or step > 0:
                        if step % 2:
                            next_button.click()
                        else:
                            ActionChains(driver).send_keys(Keys.ENTER).perform()
                    name = "pass%d-step%02d" % (pass_number, step)
                    screenshot = None
                    if step in (0, 6, 10):
                        driver.save_screenshot(os.path.join(out_dir, name + ".png"))
                        screenshot = Image.open(os.path.join(out_dir, name + ".png"))
                    check_step(driver, "1600x1000 " + name, step, texts, False, failures, screenshot, heard)
                    # Text boxes gather over the run: a scene's labels stay on
                    # the surface under the next scenes until a scene clears it.
                    web, boxes = surface_bitmap(driver)
                    compare(web, Image.open(os.path.join(desktop_dir, name + ".png")), boxes, name, failures)
            # Keys: Tab keeps the focus, Space and letters do nothing, and the
            # Alt+arrows move the view without redrawing.
            before, _ = surface_bitmap(driver)
            hint_before = driver.execute_script(SPOKEN, panels[1], panels[1])[0]
            # The hidden scroll bars show the view record's centre.
            view = "return [...document.querySelectorAll('[data-kind=ranged]')].map(e => e.value)"
            # Alt tapped and an arrow after it, then Alt held with an arrow,
            # which must reach the lesson and move the view.
            for keys in (Keys.TAB, Keys.SPACE, "a", Keys.ALT + Keys.ARROW_LEFT):
                ActionChains(driver).send_keys(keys).perform()
            view_before = driver.execute_script(view)
            ActionChains(driver).key_down(Keys.ALT).send_keys(Keys.ARROW_LEFT).key_up(Keys.ALT).perform()
            if driver.execute_script(view) == view_before:
                failures.append("Alt+Left left the view record where it was: %r" % view_before)
            # A Ctrl-drag on the surface moves the view record and redraws
            # nothing either; no error is shown.
            canvas_element = driver.find_element(By.CSS_SELECTOR, "[data-part=sheet]")
            # The drag must reach the lesson, with Ctrl held.
            view_before = driver.execute_script(view)
            (ActionChains(driver).key_down(Keys.CONTROL).move_to_element_with_offset(canvas_element, -300, -200)
             .click_and_hold().move_by_offset(40, 0).move_by_offset(0, -40).release().key_up(Keys.CONTROL).perform())
            after, _ = surface_bitmap(driver)
            if driver.execute_script(view) == view_before:
                failures.append("a Ctrl-drag left the view record where it was: %r" % view_before)
            if driver.execute_script("return document.querySelectorAll('dialog').length"):
                failures.append("an error was shown: %r" % driver.execute_script(
                    "return document.querySelector('dialog').innerText"))
            state = [driver.execute_script("return document.activeElement === arguments[0]", next_button),
                     driver.execute_script(SPOKEN, panels[1], panels[1])[0]]
            if state != [True, hint_before] or before.tobytes() != after.tobytes():
                failures.append("keys changed the lesson: focus on 次へ and hint %r" % (state,))
            # The picture is named by its figure's title (the closing step
            # keeps the last one's); its description is a block of its own,
            # not seen, that the picture names, and what is drawn, not the
            # title; a new figure is announced by both, in turn.
            labels = driver.execute_script("""
                const c = document.querySelector('[data-kind=image]');
                const described = document.getElementById(c.getAttribute('aria-describedby'));
                const heard = document.querySelector('[aria-live=polite][data-part=figure-announcement]');
                return [c.getAttribute('aria-label'), described && described.textContent,
                        arguments[0].getAttribute('aria-live'),
                        heard ? [...heard.children].map(p => p.textContent) : null];""", panels[1])
            title = step_titles(steps_path)[steps - 1]
            if labels[0] != title or not labels[1] or labels[1].startswith(title) or labels[2] != "polite" or \
                    labels[3] != [title, labels[1]]:
                failures.append("accessibility: %r, expected the name %r" % (labels, title))
            failures.extend(mixed_faces(driver))
            quit_button.click()
            ended = driver.execute_script("return document.body.innerText")
            if "終わりました" not in ended:
                failures.append("終了 left the page as %r" % ended)
            for width, height, touch in SIZES:
                play_small_screen(driver, url, width, height, touch, texts, out_dir, desktop, heard, failures)
        finally:
            driver.quit()
            server.shutdown()
    return report("web lesson", failures)


if __name__ == "__main__":
    sys.exit(main())
