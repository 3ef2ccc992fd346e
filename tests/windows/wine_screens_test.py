#!/usr/bin/python3
"""mordune.exe under Wine on other screens than the lesson's 1600 x 1000.

scale125, scale150, scale2, scale3: the prefix set to 120, 144, 192 or 288 dpi and a
virtual desktop of 1600 x 1000 model pixels at that scale. The program,
declared per-monitor DPI aware, lays out as at 1600 x 1000 and places every
control at its model bounds times the scale. The figure is painted at the
screen's scale and shown one bitmap pixel per device pixel: the surface
holds only the figure's exact colours, no colour a resampling would blend;
its hatch strokes are all of one width, the hatch's width at that scale;
at 200 % labels and diagonals are finer than doubled pixels (some aligned
2 x 2 blocks hold two colours); and the first two steps equal the Linux
program's pictures painted at the same scale (mordune --export-steps DIR
--scale S) pixel for pixel, labels included.

small: a virtual desktop of 800 x 600 pixels. The maximised window's
surface is smaller than the figures' bitmap, which is painted at the scale
that fits the extent of the first problem's figures to it (from the
program's script, lesson_steps.json) and shown unscaled: the figure's
exact colours only, at the top left of the surface, the surface's colour
below it, and the figure of scene 0 where the Linux program draws it, made
smaller by the fit.

portrait: a virtual desktop of 800 x 1280 pixels, a tablet held upright.
The maximised window takes the form's layout for small screens: the
buttons 終了 and 次へ side by side in a bar at the foot, below the picture,
each a touch target of at least 44 x 44 pixels; the question and hint
panels across the whole width above the picture. A click on 次へ plays the
next step, and the layout stays. Problem 1's figure spans the width, at full
size: its two first steps equal the Linux program's pictures over its
extent; problem 2's first step is shown at its own fit, smaller.

The prefix's scale and desktop are set back afterwards.

Usage: wine_screens_test.py MODE PREFIX MORDUNE_EXE WINDOW_LIST_EXE LINUX_PROGRAM LESSON_TEXTS_H LESSON_STEPS_JSON
       OUT_DIR
  MODE: scale125, scale150, scale2, scale3, small or portrait
"""

import math
import os
import subprocess
import sys
from collections import Counter

from PIL import Image

from wine import WineError, wine_run, wineserver_end
import wine_e2e_test as e2e

# Each screen: its scale as the --scale of the Linux program's pictures
# (None: no pictures compared), its dpi and its size in device pixels.
SCREENS = {
    "scale125": ("1.25", 120, (2000, 1250)),
    "scale150": ("1.5", 144, (2400, 1500)),
    "scale2": ("2", 192, (3200, 2000)),
    "scale3": ("3", 288, (4800, 3000)),
    "small": (None, 96, (800, 600)),
    "portrait": (None, 96, (800, 1280)),
}
# The least share of an upright screen's width that the first problem's
# figure spans.
FIRST_FIGURE_SHARE = 2 / 3
# The least size of a touch target, in model pixels.
TOUCH_TARGET = 44
# The screen's hatch: 8 pixels apart along a row, each line 1 pixel wide.
HATCH_PERIOD = 8
RED, BLUE, WHITE = (255, 0, 0), (0, 0, 255), (255, 255, 255)


def to_device(value, scale):
    """Model pixels in device pixels as the backend rounds them (half away
    from zero)."""
    return int(math.floor(value * scale + 0.5))


def set_scale(prefix, dpi, desktop):
    for args in (["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                  "/f"],
                 ["reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d", desktop, "/f"]):
        res = wine_run(prefix, args)
        if res.returncode != 0:
            raise WineError("reg add failed: " + res.stderr.decode(errors="replace"))
    wineserver_end(prefix)


def main():
    if len(sys.argv) != 9 or sys.argv[1] not in SCREENS:
        print(__doc__)
        return 2
    screen, prefix, exe, window_list, program, texts_path, steps_path, out_dir = sys.argv[1:]
    extents = e2e.step_extents(steps_path)
    scale_arg, dpi, size = SCREENS[screen]
    prefix = os.path.abspath(prefix)
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".png"):
            os.remove(os.path.join(out_dir, old))
    reference_dir = os.path.join(out_dir, "linux-steps")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    subprocess.run([program, "--export-steps", reference_dir] + (["--scale", scale_arg] if scale_arg else []),
                   env=env, check=True, capture_output=True, timeout=120)
    failures = []
    lesson = None
    e2e.SCREEN = size
    # The device pixels of one model pixel, as the backend rounds them.
    e2e.UNIT = to_device(1, dpi / 96)
    try:
        wineserver_end(prefix)
        set_scale(prefix, dpi, "%dx%d" % size)
        lesson = e2e.Lesson(prefix, exe, window_list, out_dir)
        texts = e2e.lesson_texts(texts_path)
        form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[0]), "start")
        img.save(os.path.join(out_dir, screen + ".png"))
        if scale_arg:
            check_scaled(lesson, form, img, texts, reference_dir, float(scale_arg), failures)
        elif screen == "small":
            check_small(form, img, reference_dir, extents, failures)
        else:
            check_portrait(lesson, form, img, texts, reference_dir, extents, failures)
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
    print("%s under Wine:" % screen, "FAILED" if failures else "ok", "; screenshots in", out_dir)
    return 1 if failures else 0


def colours_of(picture):
    return {c for _, c in picture.getcolors(picture.width * picture.height)}


def hatch_widths(picture, period):
    """How wide the hatch strokes are along the rows, and how many there
    are of each width: a stroke is a run of red or blue between white
    pixels with a run of its colour one hatch period before it and one
    after it in the same row, which outlines and diagonals crossing a hatch
    have not."""
    w, h = picture.size
    px = picture.load()
    widths = Counter()
    for y in range(h):
        runs = {}
        x = 1
        while x < w - 1:
            c = px[x, y]
            if c not in (RED, BLUE) or px[x - 1, y] != WHITE:
                x += 1
                continue
            start = x
            while x < w and px[x, y] == c:
                x += 1
            if x < w and px[x, y] == WHITE:
                runs[start] = (c, x - start)
        for start, (c, width) in runs.items():
            if runs.get(start - period, (None,))[0] == c and runs.get(start + period, (None,))[0] == c:
                widths[width] += 1
    return widths


def mixed_blocks(picture):
    """The aligned 2 x 2 blocks of pixels that hold more than one colour:
    none where each pixel of a picture was doubled."""
    w, h = picture.size
    data = picture.tobytes()
    count = 0
    for y in range(0, h - 1, 2):
        top, below = 3 * y * w, 3 * (y + 1) * w
        for x in range(0, 3 * (w - 1), 6):
            if not (data[top + x:top + x + 6] == data[below + x:below + x + 6] and
                    data[top + x:top + x + 3] == data[top + x + 3:top + x + 6]):
                count += 1
    return count


def check_scaled(lesson, form, img, texts, reference_dir, scale, failures):
    """Every control at its model bounds times the scale; the figure painted
    at that scale, shown unscaled, equal to the Linux program's pictures
    at that scale."""
    x0, y0, x1, y1 = form["client"]
    column = int((x1 - x0) / scale + 1e-9) - e2e.COLUMN_WIDTH
    # 次へ is placed in the column's panel, which starts at the column.
    want = [to_device(column, scale) + to_device(v, scale) for v in (24, 0, 99, 0)]
    want[1], want[3] = to_device(288, scale), to_device(313, scale)
    got = e2e.child(form, "Button", "次へ")["rect"]
    if got != want:
        failures.append("次へ at %s, expected its model bounds times %g: %s" % (got, scale, want))
    image = e2e.child(form, "MorduneImage")["rect"]
    if image[:2] != [to_device(1, scale), to_device(83, scale)]:
        failures.append("the surface starts at %s, expected %s" %
                        (image[:2], [to_device(1, scale), to_device(83, scale)]))
    stroke = max(to_device(1, scale), 1)
    period = max(to_device(HATCH_PERIOD, scale), 2)
    for step in (0, 1):
        name = "pass1-step%02d" % step
        if step:
            left, top, right, bottom = e2e.child(form, "Button", "次へ")["rect"]
            lesson.xdotool("mousemove", str(x0 + (left + right) // 2), str(y0 + (top + bottom) // 2), "click", "1")
            form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[step]), name)
            img.save(os.path.join(lesson.out_dir, name + ".png"))
        shown = e2e.surface(form, img)
        strange = colours_of(shown) - e2e.LESSON_COLOURS
        if strange:
            failures.append("%s: the surface shows %d colours that are not the figure's, such as %s" %
                            (name, len(strange), sorted(strange)[:3]))
        reference = Image.open(os.path.join(reference_dir, name + ".png")).convert("RGB")
        size = (min(shown.width, reference.width), min(shown.height, reference.height))
        if size[0] < reference.width - 2 or size[1] < reference.height - 120 * scale:
            failures.append("%s: the surface %s is smaller than the picture at this scale %s" %
                            (name, shown.size, reference.size))
        shown, reference = shown.crop((0, 0) + size), reference.crop((0, 0) + size)
        e2e.compare(shown, reference, [], "%s at %g" % (name, scale), failures)
        if step:
            widths = hatch_widths(shown, period)
            if set(widths) != {stroke}:
                failures.append("%s: hatch strokes %s wide (how many of each), expected all %d wide" %
                                (name, dict(widths), stroke))
            if scale == 2 and mixed_blocks(shown) == 0:
                failures.append("%s: every 2 x 2 block is one colour: the picture is doubled, not painted at "
                                "200 %%" % name)


def check_fitted(shown, reference, extent, bitmap, what, failures):
    """The surface `shown` shows the step's picture at the fit of its
    problem's figures, which reach `extent`: where that is 1, the Linux
    program's picture itself over the whole extent; where less, the
    bitmap, `bitmap` canvas pixels at scale 1, painted at the fit, in the
    figure's exact colours, the surface's own colour beyond it, and the
    step's figure where the Linux program draws it, made smaller by the
    fit."""
    fit = e2e.figure_fit(shown.size, extent)
    if fit == 1:
        e2e.compare(shown.crop((0, 0) + extent), reference.crop((0, 0) + extent), [], what, failures)
        return
    width, height = (min(math.ceil(v * fit - 1e-9), s) for v, s in zip(bitmap, shown.size))
    picture = shown.crop((0, 0, width, height))
    strange = colours_of(picture) - e2e.LESSON_COLOURS
    if strange:
        failures.append("%s: the fitted figure shows %d colours that are not the figure's, such as %s" %
                        (what, len(strange), sorted(strange)[:3]))
    beyond = set()
    for box in ((width, 0, shown.width, shown.height), (0, height, width, shown.height)):
        if box[0] < box[2] and box[1] < box[3]:
            beyond |= colours_of(shown.crop(box))
    if len(beyond) > 1 or beyond & e2e.LESSON_COLOURS:
        failures.append("%s: beyond the fitted figure (%d x %d) the surface shows %s, not its own colour" %
                        (what, width, height, sorted(beyond)[:4]))
    # Whole and where the Linux program draws it: what it draws, made
    # smaller by the fit, within two pixels of the fit's rounding.
    want = reference.crop((0, 0) + extent).convert("L").point(lambda v: 255 if v < 255 else 0).getbbox()
    got = picture.convert("L").point(lambda v: 255 if v < 255 else 0).getbbox()
    expected = tuple(v * fit for v in want) if want else None
    if not got or not expected or any(abs(g - e) > 2 for g, e in zip(got, expected)):
        failures.append("%s: the figure covers %s on the surface, expected %s (%s times %.3f)" %
                        (what, got, expected and tuple(round(v, 1) for v in expected), want, fit))


def step_picture(reference_dir, step):
    return Image.open(os.path.join(reference_dir, "pass1-step%02d.png" % step)).convert("RGB")


def check_small(form, img, reference_dir, extents, failures):
    """Maximised on the small screen, with the figure painted at the scale
    that fits the first problem's figures to the surface."""
    x0, y0, x1, y1 = form["client"]
    if not form["zoomed"] or (x0, x1, y1) != (0, 800, 600):
        failures.append("the window is not maximised on the 800 x 600 screen: client %s" % (form["client"],))
    shown = e2e.surface(form, img)
    if e2e.figure_fit(shown.size, extents[0]) >= 1:
        failures.append("the surface %s holds the first problem's figures %s: no fit to check" %
                        (shown.size, extents[0]))
    # The bitmap is made at the surface's size, or the script's extent
    # where that is larger.
    bitmap = tuple(max([shown.size[i]] + [e[i] for e in extents]) for i in (0, 1))
    check_fitted(shown, step_picture(reference_dir, 0), extents[0], bitmap, "step 0", failures)
    # The column keeps its place at the right.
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


def check_portrait(lesson, form, img, texts, reference_dir, extents, failures):
    """Maximised on the upright screen, in the layout for small screens;
    次へ plays the next steps there, each shown at its problem's fit."""
    x0, y0, x1, y1 = form["client"]
    if not form["zoomed"] or (x0, x1, y1) != (0,) + e2e.SCREEN:
        failures.append("the window is not maximised on the upright screen: client %s" % (form["client"],))
    check_compact(form, "start", failures)
    shown = e2e.surface(form, img)
    if not {(255, 0, 0), (0, 0, 255)} & {c for _, c in shown.getcolors(shown.width * shown.height)}:
        failures.append("the surface does not show the figure")
    if form["focus"] != "次へ":
        failures.append("the focus is on %r" % form["focus"])
    # The bitmap is made at the surface's size, or the script's extent
    # where that is larger.
    bitmap = tuple(max([shown.size[i]] + [e[i] for e in extents]) for i in (0, 1))
    fit = e2e.figure_fit(shown.size, extents[0])
    if fit * extents[0][0] < FIRST_FIGURE_SHARE * e2e.SCREEN[0]:
        failures.append("the first problem's figures %s span %.0f of the screen's %d pixels" %
                        (extents[0], fit * extents[0][0], e2e.SCREEN[0]))
    check_fitted(shown, step_picture(reference_dir, 0), extents[0], bitmap, "step 0", failures)
    # The first step of the next problem, whose figures are wider.
    following = next(s for s in range(len(extents)) if extents[s] != extents[0])
    for step in range(1, following + 1):
        left, top, right, bottom = e2e.child(form, "Button", "次へ")["rect"]
        lesson.xdotool("mousemove", str(x0 + (left + right) // 2), str(y0 + (top + bottom) // 2), "click", "1")
        form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[step]),
                                      "step %d" % step)
        img.save(os.path.join(lesson.out_dir, "portrait-step%02d.png" % step))
        check_compact(form, "step %d" % step, failures)
        check_fitted(e2e.surface(form, img), step_picture(reference_dir, step), extents[step], bitmap,
                     "step %d" % step, failures)


if __name__ == "__main__":
    sys.exit(main())
