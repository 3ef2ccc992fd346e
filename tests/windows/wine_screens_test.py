#!/usr/bin/python3
"""mordune.exe under Wine on other screens than the lesson's 1600 x 1000.

scale2: the prefix set to 192 dpi and a virtual desktop of 3200 x 2000
pixels. The program, declared per-monitor DPI aware, lays out as at
1600 x 1000 and draws everything twice as large: every control at twice its
model bounds, and every pixel of the surface's bitmap as a crisp 2 x 2
block, equal to the Linux program's picture of the first step scaled by two
outside text.

small: a virtual desktop of 800 x 600 pixels. The maximised window's
surface is smaller than the figures' bitmap, which it shows whole, scaled
down and smoothed; the question is whole on its panel.

portrait: a virtual desktop of 800 x 1280 pixels, a tablet held upright.
The maximised window takes the form's layout for small screens: the
buttons 終了 and 次へ side by side in a bar at the foot, below the picture,
each a touch target of at least 44 x 44 pixels; the question and hint
panels across the whole width above the picture. A click on 次へ plays the
next step, and the layout stays.

The prefix's scale and desktop are set back afterwards.

Usage: wine_screens_test.py scale2|small|portrait PREFIX MORDUNE_EXE WINDOW_LIST_EXE LINUX_PROGRAM LESSON_TEXTS_H OUT_DIR
"""

import os
import subprocess
import sys

from PIL import Image

from wine import WineError, wine_run, wineserver_end
import wine_e2e_test as e2e

SCREENS = {"scale2": (2, (3200, 2000)), "small": (1, (800, 600)), "portrait": (1, (800, 1280))}
# The least size of a touch target, in model pixels.
TOUCH_TARGET = 44


def set_scale(prefix, dpi, desktop):
    for args in (["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                  "/f"],
                 ["reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d", desktop, "/f"]):
        res = wine_run(prefix, args)
        if res.returncode != 0:
            raise WineError("reg add failed: " + res.stderr.decode(errors="replace"))
    wineserver_end(prefix)


def main():
    if len(sys.argv) != 8 or sys.argv[1] not in SCREENS:
        print(__doc__)
        return 2
    screen, prefix, exe, window_list, program, texts_path, out_dir = sys.argv[1:]
    scale, size = SCREENS[screen]
    prefix = os.path.abspath(prefix)
    os.makedirs(out_dir, exist_ok=True)
    desktop_dir = os.path.join(out_dir, "linux-steps")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    subprocess.run([program, "--export-steps", desktop_dir], env=env, check=True, capture_output=True, timeout=120)
    failures = []
    lesson = None
    e2e.SCREEN = size
    e2e.UNIT = scale
    try:
        wineserver_end(prefix)
        set_scale(prefix, 96 * scale, "%dx%d" % size)
        lesson = e2e.Lesson(prefix, exe, window_list, out_dir)
        texts = e2e.lesson_texts(texts_path)
        form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[0]), "start")
        img.save(os.path.join(out_dir, screen + ".png"))
        if screen == "scale2":
            check_scale2(lesson, form, img, desktop_dir, failures)
        elif screen == "small":
            check_small(form, img, failures)
        else:
            check_portrait(lesson, form, img, texts, failures)
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append(str(e))
    finally:
        if lesson:
            lesson.stop()
        try:
            set_scale(prefix, 96, "1600x1000")
        except WineError as e:
            failures.append("setting the prefix back: %s" % e)
    for failure in failures:
        print("FAILED:", failure)
    print("%s under Wine:" % screen, "FAILED" if failures else "ok")
    return 1 if failures else 0


def check_scale2(lesson, form, img, desktop_dir, failures):
    """Every control at twice its model bounds, every bitmap pixel a 2 x 2 block."""
    SCALE = 2
    x0, y0, x1, y1 = form["client"]
    column = (x1 - x0) // SCALE - e2e.COLUMN_WIDTH
    want = [SCALE * v for v in (column + 24, 288, column + 99, 313)]
    got = e2e.child(form, "Button", "次へ")["rect"]
    if got != want:
        failures.append("次へ at %s, expected twice its model bounds %s" % (got, want))
    image = e2e.child(form, "MorduneImage")["rect"]
    if image[:2] != [SCALE * 1, SCALE * 83]:
        failures.append("the surface starts at %s, expected %s" % (image[:2], [SCALE, SCALE * 83]))
    shown = e2e.surface(form, img)
    desktop = Image.open(os.path.join(desktop_dir, "pass1-step00.png")).convert("RGB")
    desktop = desktop.resize((desktop.width * SCALE, desktop.height * SCALE), Image.NEAREST)
    size = (min(shown.width, desktop.width), min(shown.height, desktop.height))
    boxes = [tuple(SCALE * v for v in box) for box in lesson.text_boxes()]
    e2e.compare(shown.crop((0, 0) + size), desktop.crop((0, 0) + size), boxes, "scene 0 at 200 %", failures)


def check_small(form, img, failures):
    """Maximised on the small screen, with the bitmap shown whole, scaled
    down and smoothed."""
    x0, y0, x1, y1 = form["client"]
    if not form["zoomed"] or (x0, x1, y1) != (0, 800, 600):
        failures.append("the window is not maximised on the 800 x 600 screen: client %s" % (form["client"],))
    shown = e2e.surface(form, img)
    colours = {c for _, c in shown.getcolors(shown.width * shown.height)}
    # Scaled down and smoothed: the figures' colours and blends of them.
    if not {(255, 0, 0), (0, 0, 255)} & colours or len(colours - e2e.LESSON_COLOURS) < 10:
        failures.append("the surface does not show the figures scaled down: %d colours" % len(colours))
    # The whole bitmap is shown: the figure of scene 0 is at its top left,
    # and the column keeps its place at the right.
    column = (x1 - x0) - e2e.COLUMN_WIDTH
    got = e2e.child(form, "Button", "次へ")["rect"]
    if got != [column + 24, 288, column + 99, 313]:
        failures.append("次へ at %s on the small screen" % (got,))


def check_compact(form, where, failures):
    """The layout for small screens on the whole client area: the question
    and hint panels across the top, the surface below them across the
    width, and below it 終了 and 次へ side by side as touch targets."""
    x0, y0, x1, y1 = form["client"]
    w, h = x1 - x0, y1 - y0
    unit = e2e.UNIT
    question, hint = e2e.text_panels(form)
    image = (e2e.child(form, "MorduneImage") or {}).get("rect")
    close = (e2e.child(form, "Button", "終了") or {}).get("rect")
    next_button = (e2e.child(form, "Button", "次へ") or {}).get("rect")
    if not (question and hint and image and close and next_button):
        failures.append("%s: missing windows: question %s, hint %s, surface %s, 終了 %s, 次へ %s" %
                        (where, question, hint, image, close, next_button))
        return
    for name, rect in (("question", question["rect"]), ("hint", hint["rect"]), ("surface", image)):
        if (rect[0], rect[2]) != (unit, w - unit):
            failures.append("%s: the %s spans %s, not the width %s" % (where, name, rect, [unit, w - unit]))
    if hint["rect"][3] > image[1]:
        failures.append("%s: the hint %s reaches into the surface %s" % (where, hint["rect"], image))
    for name, rect in (("終了", close), ("次へ", next_button)):
        if rect[2] - rect[0] < TOUCH_TARGET * unit or rect[3] - rect[1] < TOUCH_TARGET * unit:
            failures.append("%s: %s at %s is smaller than a touch target" % (where, name, rect))
        if rect[1] < image[3] or rect[3] > h:
            failures.append("%s: %s at %s is not in a bar below the surface %s" % (where, name, rect, image))
    if (close[1], close[3]) != (next_button[1], next_button[3]) or close[2] > next_button[0]:
        failures.append("%s: 終了 %s and 次へ %s are not side by side" % (where, close, next_button))


def check_portrait(lesson, form, img, texts, failures):
    """Maximised on the upright screen, in the layout for small screens;
    次へ plays the next step there."""
    x0, y0, x1, y1 = form["client"]
    if not form["zoomed"] or (x0, x1, y1) != (0,) + e2e.SCREEN:
        failures.append("the window is not maximised on the upright screen: client %s" % (form["client"],))
    check_compact(form, "start", failures)
    shown = e2e.surface(form, img)
    if not {(255, 0, 0), (0, 0, 255)} & {c for _, c in shown.getcolors(shown.width * shown.height)}:
        failures.append("the surface does not show the figure")
    if form["focus"] != "次へ":
        failures.append("the focus is on %r" % form["focus"])
    left, top, right, bottom = e2e.child(form, "Button", "次へ")["rect"]
    lesson.xdotool("mousemove", str(x0 + (left + right) // 2), str(y0 + (top + bottom) // 2), "click", "1")
    form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[1]), "after 次へ")
    img.save(os.path.join(lesson.out_dir, "portrait-step01.png"))
    check_compact(form, "after 次へ", failures)


if __name__ == "__main__":
    sys.exit(main())
