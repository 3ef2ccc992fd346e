#!/usr/bin/python3
"""End-to-end test of mordune on screens other than the 1600 x 1000 one of
e2e_test.py.

small_screen
        A 1024 x 768 screen. The surface control is smaller than the lesson's
        drawing, so the program shows each problem's figure as large as the
        surface allows: the extent of the problem's figures (from the
        script's table, lesson_steps.json) whole, smaller to fit where it
        must be, from the surface's top-left corner, painted at that size:
        crisp, with only the figure's own colours. Problem 1's figure fits
        here at full size. The test reads the scale off scene 0, and off the
        far right figures of scenes 6 and 10, each of which must be its
        problem's fit, and looks for those figures where that scale puts
        them. The window's minimum
        size must fit the screen, both buttons must be whole on it, "次へ"
        with its focus ring, and both must work.
        Every step's question and hint are whole: drawn smaller, or wrapped,
        where they do not fit the panel, never cut at its edge.
screen_800x600, min_size
        The same on an 800 x 600 screen, and on one of the window's minimum
        size (480 x 380), where the hints wrap onto two lines. There the fit
        of the second and third problems is below the least scale figures
        are painted at, and their pictures are painted at that scale and
        shown smoothly scaled down.
portrait
        An 800 x 1280 screen held upright: the window takes the layout for
        small screens. The question and the hint span the width above the
        picture, which is shown below them, each problem's figure whole and
        as large as the width allows; 終了 and 次へ sit side by side in a bar
        at the foot, as touch targets at least 44 pixels high and wide. The
        picture is crisp, in the figure's own colours: problem 1's figure at
        full size, equal to mordune --export-steps' picture of each of its
        steps, the figures of scenes 6 and 10 at their problems' fits. Every step's question and hint are whole, 次へ plays every
        step, and 終了 ends the program.
scale2  QT_SCALE_FACTOR=2 on a 3200 x 2000 screen: the 1600 x 1000 layout at
        twice the size, the figure painted at scale 2. The surface shows only
        the figure's exact colours; each hatch's strokes are all 2 pixels
        wide and evenly spaced; labels and diagonals are finer than doubled
        pixels (2 x 2 blocks of the surface hold two colours); and the
        surface is, pixel for pixel, the picture of
        mordune --export-steps DIR --scale 2 of the same step. Halved, the
        picture passes e2e_test.py's checks of scenes 0 and 2. The panels'
        bevel lines are 2 device pixels wide.
scale1_5
        QT_SCALE_FACTOR=1.5 on a 2400 x 1500 screen: the same at scale 1.5,
        where the hatches' strokes are 2 pixels wide too, and the surface is
        the picture of --export-steps DIR --scale 1.5; the bevel lines are
        2 device pixels wide.
scale1_25, scale3
        The same at QT_SCALE_FACTOR=1.25 on a 2000 x 1250 screen, where
        strokes and bevel lines are 1 pixel wide, and at 3 on a 4800 x 3000
        one, where they are 3.

Usage: e2e_screens.py MODE PATH/TO/mordune OUTPUT_DIR LESSON_STEPS_JSON
MODE: small_screen, screen_800x600, min_size, portrait, scale2, scale1_5,
scale1_25 or scale3.
The screenshots and logs stay in OUTPUT_DIR.
"""

import colorsys
import itertools
import math
import os
import shutil
import signal
import subprocess
import sys
import time

import e2e_test as e2e
from e2e_test import TestFailure, log

# Where the coloured lines of a scene reach, in surface pixels at scale 1:
# scene: (what, box, hue classes). The scale of the picture on a small
# screen is read off these; the longer the box, the finer the reading.
SCALE_MARKS = {
    0: ("scene 0's red and blue lines, corner A to corner C", (70, 30, 271, 151), ("red", "blue")),
    6: ("scene 6's red lines, system 1's ABHG to system 3's GH", (229, 121, 1091, 311), ("red",)),
    10: ("scene 10's red lines, system 1's ABHG to system 2's GH", (230, 198, 891, 371), ("red",)),
}


# --------------------------------------------------------------------------
# Colours after smooth scaling


def hue_class(c):
    """'red', 'blue', 'purple' (red and blue hatches blended), 'dark' (black
    or gray lines, also blended with white), 'white' or 'other'. Smooth
    scaling mixes each line with its neighbours, so this goes by hue, and
    a line is found where it tints the white enough to be told apart."""
    r, g, b = c
    hi, lo = max(c), min(c)
    if hi - lo < 48:
        return "white" if lo >= 224 else "dark"
    hue = colorsys.rgb_to_hsv(r / 255.0, g / 255.0, b / 255.0)[0] * 360
    if hue >= 330 or hue < 30:
        return "red"
    if 200 <= hue < 260:
        return "blue"
    if 260 <= hue < 330:
        return "purple"
    return "other"


class Scaled:
    """Maps surface pixels at scale 1 to screen pixels at the scale found."""

    def __init__(self, sx, sy):
        self.sx, self.sy = sx, sy

    def box(self, ref):
        x0, y0, x1, y1 = ref
        return (e2e.SURFACE_X0 + int(math.floor(x0 * self.sx)), e2e.SURFACE_Y0 + int(math.floor(y0 * self.sy)),
                e2e.SURFACE_X0 + int(math.ceil(x1 * self.sx)), e2e.SURFACE_Y0 + int(math.ceil(y1 * self.sy)))


def classes_in(img, screen_box):
    """Counts of each hue class in screen_box (x0, y0, x1, y1), ends inclusive."""
    x0, y0, x1, y1 = screen_box
    counts = {}
    for n, c in img.crop((x0, y0, x1 + 1, y1 + 1)).getcolors(1 << 20):
        k = hue_class(c)
        counts[k] = counts.get(k, 0) + n
    return counts, (x1 - x0 + 1) * (y1 - y0 + 1)


def class_bbox(img, screen_box, classes):
    """Bounding box (ends inclusive) of the pixels of the hue classes in
    screen_box, or None."""
    x0, y0, x1, y1 = screen_box
    crop = img.crop((x0, y0, x1 + 1, y1 + 1))
    mask = e2e.Image.new("L", crop.size)
    mask.putdata([255 if hue_class(c) in classes else 0 for c in crop.getdata()])
    box = mask.getbbox()
    return None if box is None else (x0 + box[0], y0 + box[1], x0 + box[2] - 1, y0 + box[3] - 1)


def read_scale(c, visible, scene, origin=(e2e.SURFACE_X0, e2e.SURFACE_Y0)):
    """The scale across and down at which the scene is shown, from how far
    its coloured lines reach. Their top-left end must lie where that scale
    puts it: the picture is anchored at the surface's top-left corner,
    `origin` on the screen."""
    what, ref, classes = SCALE_MARKS[scene]
    got = class_bbox(c.img, visible, classes)
    if got is None:
        raise TestFailure("%s: none on the screen" % what)
    sx = (got[2] - got[0] + 1) / float(ref[2] - ref[0] + 1)
    sy = (got[3] - got[1] + 1) / float(ref[3] - ref[1] + 1)
    log("%s: at %s, scale %.4f across, %.4f down" % (what, got, sx, sy))
    for axis, at, r, s, origin in (("x", got[0], ref[0], sx, origin[0]),
                                   ("y", got[1], ref[1], sy, origin[1])):
        if abs(at - (origin + r * s)) > 2:
            c.fail("%s: start at %s = %d, expected %.1f: the picture is not anchored at the top left"
                   % (what, axis, at, origin + r * s))
    if abs(sx - sy) > 0.03:
        c.fail("%s: scaled by %.3f across but %.3f down: the aspect ratio changed" % (what, sx, sy))
    return Scaled(sx, sy)


# What the far right figures leave on the screen, in surface pixels at scale
# 1 (e2e_test.py's scene checks give the figures' coordinates): (what, box,
# hue classes, least share of the box in those classes, most share or None).
SCENE6_FIGURES = [
    ("system 3: ABHG beyond CD, red hatch", (1018, 135, 1082, 295), ("red",), 0.08, None),
    ("system 3: nothing blue beyond CD", (1018, 135, 1082, 295), ("blue", "purple"), 0.0, 0.01),
    ("system 3: ABCD under ABHG, both hatches", (938, 135, 1002, 295), ("blue", "purple"), 0.05, None),
    ("system 3: labels G and H", (1075, 95, 1105, 118), ("dark",), 0.03, None),
    ("system 3: x axis beyond GH, to its end", (1096, 342, 1120, 358), ("dark",), 0.05, None),
    ("system 3: grid line y = 4", (860, 184, 920, 196), ("dark",), 0.03, None),
]
SCENE10_FIGURES = [
    ("system 2: BCQP above AD, blue hatch", (738, 149, 842, 190), ("blue",), 0.08, None),
    ("system 2: ABHG beyond CD, red hatch", (858, 206, 882, 362), ("red",), 0.08, None),
    ("system 2: line IQ", (856, 134, 884, 148), ("dark",), 0.05, None),
    ("system 2: labels G and H right of GH", (893, 188, 915, 208), ("dark",), 0.03, None),
    ("system 2: x axis to its end", (1000, 442, 1040, 458), ("dark",), 0.05, None),
]


def check_figures(c, img, scaled, visible, table):
    """visible: the surface's screen box; what lies outside it is not seen."""
    for what, ref, classes, least, most in table:
        x0, y0, x1, y1 = box = scaled.box(ref)
        area = (x1 - x0 + 1) * (y1 - y0 + 1)
        seen = (max(x0, visible[0]), max(y0, visible[1]), min(x1, visible[2]), min(y1, visible[3]))
        counts = classes_in(img, seen)[0] if seen[0] <= seen[2] and seen[1] <= seen[3] else {}
        share = sum(counts.get(k, 0) for k in classes) / float(area)
        if share < least or (most is not None and share > most):
            c.fail("%s: %s pixels are %.3f of screen box %s, expected %s" % (
                what, "/".join(classes), share, box,
                "at least %.2f" % least if most is None else "at most %.2f" % most))


# --------------------------------------------------------------------------
# The right-hand column


def find_column(img):
    """The inside of the right-hand column's bevel (x0, y0, x1, y1, ends
    inclusive) and its background colour: the colour of most of the screen's
    third last pixel column, and how far it reaches on a row and a column
    that hold no button."""
    w, h = img.size
    x = w - 3
    bg = max(img.crop((x, 0, x + 1, h)).getcolors(h))[1]
    y = next((y for y in range(h // 10, h) if img.getpixel((x, y)) == bg), None)
    if y is None:
        raise TestFailure("no right-hand column at the screen's right edge")

    def reach(x, y, dx, dy):
        while 0 <= x + dx < w and 0 <= y + dy < h and img.getpixel((x + dx, y + dy)) == bg:
            x, y = x + dx, y + dy
        return x, y

    x0, x1 = reach(x, y, -1, 0)[0], reach(x, y, 1, 0)[0]
    y0, y1 = reach(x0, y, 0, -1)[1], reach(x0, y, 0, 1)[1]
    return (x0, y0, x1, y1), bg


def find_buttons(img, column, bg):
    """Bounding boxes (x0, y0, x1, y1) of the runs of rows in the column
    that hold anything but the background: one per button, top to bottom."""
    cx0, cy0, cx1, cy1 = column
    crop = img.crop((cx0, cy0, cx1 + 1, cy1 + 1))
    mask = e2e.Image.new("L", crop.size)
    mask.putdata([0 if c == bg else 255 for c in crop.getdata()])
    bands, start = [], None
    for y in range(crop.height + 1):
        busy = y < crop.height and mask.crop((0, y, crop.width, y + 1)).getbbox() is not None
        if busy and start is None:
            start = y
        elif not busy and start is not None:
            bx0, by0, bx1, by1 = mask.crop((0, start, crop.width, y)).getbbox()
            bands.append((cx0 + bx0, cy0 + start + by0, cx0 + bx1 - 1, cy0 + start + by1 - 1))
            start = None
    return bands


def check_buttons(c, column, buttons):
    if len(buttons) != 2:
        c.fail("expected the two buttons in the column %s, found %d: %s" % (column, len(buttons), buttons))
        return False
    for name, got, like in (("次へ", buttons[0], e2e.NEXT_RECT), ("終了", buttons[1], e2e.CLOSE_RECT)):
        # A button cut off by the screen's edge would be smaller.
        size, want = (got[2] - got[0], got[3] - got[1]), (like[2] - like[0], like[3] - like[1])
        if any(abs(a - b) > 1 for a, b in zip(size, want)):
            c.fail("button %s at %s is %dx%d, expected %dx%d as on a large screen"
                   % ((name, got) + size + want))
    return True


def check_focus_ring(c, img, buttons):
    """次へ has the focus from the start and shows it with a coloured ring
    inside its edge; 終了 is all gray."""
    for name, box, ring in (("次へ", buttons[0], True), ("終了", buttons[1], False)):
        counts, _ = classes_in(img, box)
        coloured = sum(n for k, n in counts.items() if k not in ("white", "dark"))
        perimeter = 2 * (box[2] - box[0] + box[3] - box[1])
        if ring and coloured < perimeter // 2:
            c.fail("button %s has the focus but only %d coloured pixels: no focus ring" % (name, coloured))
        if not ring and coloured:
            c.fail("button %s has no focus but %d coloured pixels" % (name, coloured))


def check_whole_captions(c, img, right, step):
    """The question and the hint of a step are whole: no ink in the last
    column inside the panel's right edge, nor in its first and last rows,
    where a caption cut at the edge leaves the glyph it cuts."""
    for what, top in (("question", 1), ("hint", 42)):
        box = (1, top, right, top + 41)
        crop = img.crop(box)
        ink = [(i % crop.width, i // crop.width) for i, col in enumerate(crop.getdata()) if col != e2e.WHITE]
        if not ink:
            continue
        x1 = max(x for x, _ in ink)
        ys = [y for _, y in ink]
        # The box ends with the panel's own 1-pixel bevel, in its face colour.
        if x1 >= crop.width - 2:
            c.fail("step %d: the %s reaches the panel's right edge (x %d of %d): it is cut"
                   % (step, what, box[0] + x1, right))
        if min(ys) < 1 or max(ys) > crop.height - 2:
            c.fail("step %d: the %s reaches the panel's top or foot: it is cut" % (step, what))


def centre(box):
    return ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)


def check_min_size(c, session, wid):
    """The window asks for a minimum size, and that size fits this screen."""
    res = session.run(["xprop", "-id", wid, "WM_NORMAL_HINTS"])
    text = res.stdout.decode(errors="replace")
    for line in text.splitlines():
        if "minimum size:" in line:
            words = line.split("minimum size:")[1].split()
            mw, mh = int(words[0]), int(words[2])
            if mw > session.screen[0] or mh > session.screen[1]:
                c.fail("minimum size %dx%d does not fit the %dx%d screen" % ((mw, mh) + session.screen))
            return
    c.fail("the window asks for no minimum size: %s" % text.strip())


def check_geometry(c, session, wid):
    geo = session.xdotool("getwindowgeometry", wid)
    if "Position: 0,0" not in geo or "Geometry: %dx%d" % session.screen not in geo:
        c.fail("the window does not fill the %dx%d screen:\n%s" % (session.screen + (geo,)))


# --------------------------------------------------------------------------


class Run:
    """One program run: records the failed checks of each screenshot."""

    def __init__(self, session, figures=True, scale=1):
        self.session = session
        self.failures = []
        # Whether the far right figures are looked for (they are too small
        # to be read at the smallest size).
        self.figures = figures
        # The screen's device pixels per pixel (QT_SCALE_FACTOR).
        self.scale = scale
        # The steps of one pass, as the program's script has them, and how
        # far each step's problem's figures reach.
        self.steps = 0
        self.extents = []

    def record(self, name, img, checker):
        img.save(os.path.join(self.session.outdir, name + ".png"))
        c = e2e.Checks(name, img)
        checker(c)
        windows = self.session.program_windows()
        if len(windows) != 1:
            c.fail("the program shows %d windows (an error box?)" % len(windows))
        self.failures.extend(c.failures)
        log("%-28s %s" % (name, "ok" if not c.failures else "%d failed checks" % len(c.failures)))
        return c

    def click(self, x, y):
        self.session.xdotool("mousemove", str(x), str(y), "click", "1")

    def close(self, point):
        """終了 ends the program with exit code 0."""
        self.click(*point)
        try:
            rc = self.session.app.wait(timeout=e2e.STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise TestFailure("the program did not end within %d s after a click on 終了" % e2e.STEP_TIMEOUT)
        if rc != 0:
            self.failures.append("the program ended with exit code %d after 終了" % rc)


# The least scale a figure is painted at (image.h): a picture shown smaller
# is painted at it and smoothly scaled down.
LEAST_FIGURE_SCALE = 0.35


def check_painted_at_fit(c, img, visible, fit, bitmap_height):
    """The picture in the surface's visible box, at the fit of its problem:
    the bitmap, `bitmap_height` pixels high at scale 1, reaches down to
    `bitmap_height` times the fit, and the control's background lies
    beyond it (the colour of the box's bottom-left pixel). Crisp, where
    the fit is at least the least scale, the picture shows only the
    figure's exact colours; smoothly scaled down, its lines blend with the
    white around them."""
    x0, y0, x1, y1 = visible
    background = None
    if bitmap_height * fit < y1 - y0:
        background = img.getpixel((x0, y1))
        if background in e2e.SURFACE_COLOURS:
            c.fail("the surface's foot shows %s, not the background below a picture shown smaller"
                   % e2e.colour_name(background))
    crisp = fit >= LEAST_FIGURE_SCALE
    crop = img.crop((x0, y0, x1 + 1, y1 + 1))
    other = {col: n for n, col in crop.getcolors(1 << 20) if col not in e2e.SURFACE_COLOURS | {background}}
    if crisp and other:
        c.fail("the picture shows %d pixels of %d colours that are no pen, brush or font colour, e.g. %s: "
               "it is resampled" % (sum(other.values()), len(other), sorted(other)[:4]))
    if not crisp and sum(other.values()) < 100:
        c.fail("only %d pixels of blended colours: the picture is not smoothly filtered" % sum(other.values()))


def run_small(run):
    from lesson_steps import figure_fit
    session = run.session
    h = session.screen[1]
    deadline = time.monotonic() + e2e.START_TIMEOUT
    wid = e2e.wait_for_window(session, deadline)

    def scene0_drawn(img):
        counts, _ = classes_in(img, (e2e.SURFACE_X0, e2e.SURFACE_Y0, 400, 300))
        return counts.get("red", 0) >= 50 and counts.get("blue", 0) >= 50

    img = e2e.wait_for_picture(session, scene0_drawn, deadline)
    column, bg = find_column(img)
    buttons = find_buttons(img, column, bg)
    # Left of the column's bevel: the panels and the surface.
    right = column[0] - 2
    lesson_box = (0, 0, right, h)
    hint_box = (e2e.HINT_BOX[0], e2e.HINT_BOX[1], right, e2e.HINT_BOX[3])
    visible = (e2e.SURFACE_X0, e2e.SURFACE_Y0, right - 1, h - 2)
    surface = (visible[2] - visible[0] + 1, visible[3] - visible[1] + 1)
    # The bitmap is made at the surface's size, or the script's extent
    # where that is larger.
    bitmap_height = max([surface[1]] + [e[1] for e in run.extents])
    fits = [figure_fit(surface, e) for e in run.extents]
    log("the surface is %d x %d; the steps' fits %s" % (surface + (["%.3f" % f for f in fits],)))
    scales = {}

    def scene0(c):
        check_geometry(c, session, wid)
        check_min_size(c, session, wid)
        if not check_buttons(c, column, buttons):
            raise TestFailure("; ".join(c.failures))
        check_focus_ring(c, img, buttons)
        c.panel_text(hint_box, False, "hint panel")
        scales[0] = read_scale(c, visible, 0)
        check_whole_captions(c, img, right, 0)
        if abs(scales[0].sx - fits[0]) > 0.02:
            c.fail("scene 0 is shown at scale %.3f, not at %.3f, which fits its problem's figures to the surface"
                   % (scales[0].sx, fits[0]))
        check_painted_at_fit(c, img, visible, fits[0], bitmap_height)

    def far_right(n, figures):
        # The red lines reach the far right figure where its problem's fit
        # puts it (a cut or stretched picture would not); then that
        # figure's hatches, lines and labels are looked for.
        def check(c):
            scales[n] = read_scale(c, visible, n)
            if abs(scales[n].sx - fits[n]) > 0.02:
                c.fail("%s: scale %.3f, but its problem's fit is %.3f" % (SCALE_MARKS[n][0], scales[n].sx, fits[n]))
                return
            check_figures(c, c.img, scales[n], visible, figures)
            check_painted_at_fit(c, c.img, visible, fits[n], bitmap_height)
        return check

    run.record("scene-00", img, scene0)
    next_click, close_click = centre(buttons[0]), centre(buttons[1])
    shots = {1: lambda c: c.panel_text(hint_box, True, "hint panel after 次へ"),
             6: far_right(6, SCENE6_FIGURES),
             10: far_right(10, SCENE10_FIGURES)}
    for n in range(1, run.steps):
        run.click(*next_click)
        img = e2e.wait_for_change(session, img, "click %d" % n, lesson_box)
        checks = [lambda c, n=n, img=img: check_whole_captions(c, img, right, n)]
        if n in shots and run.figures:
            checks.append(shots[n])
        run.record("scene-%02d" % n, img, lambda c: [check(c) for check in checks])
    run.close(close_click)


def find_bar_buttons(img, bar_top):
    """The buttons in the bar at the foot, left to right: runs of columns in
    the middle row of the bar that differ from the bar's own colour."""
    w, h = img.size
    y = (bar_top + h) // 2
    bg = img.getpixel((2, y))
    runs, start = [], None
    for x in range(w):
        differs = img.getpixel((x, y)) != bg
        if differs and start is None:
            start = x
        elif not differs and start is not None:
            runs.append((start, x - 1))
            start = None
    if start is not None:
        runs.append((start, w - 1))
    # A focus ring inside a button's edge splits its run: runs a few pixels
    # apart are one button.
    merged = []
    for run_ in runs:
        if merged and run_[0] - merged[-1][1] <= 4:
            merged[-1] = (merged[-1][0], run_[1])
        else:
            merged.append(run_)
    buttons = []
    for x0, x1 in merged:
        cx = (x0 + x1) // 2
        ys = [yy for yy in range(bar_top, h) if img.getpixel((cx, yy)) != bg]
        if ys and x1 - x0 >= 10:
            buttons.append((x0, min(ys), x1, max(ys)))
    return buttons


def run_portrait(run):
    from lesson_steps import figure_fit
    session = run.session
    w, h = session.screen
    folder = export_pictures(session.program, session.outdir, 1)
    deadline = time.monotonic() + e2e.START_TIMEOUT

    def drawn(img):
        counts, _ = classes_in(img, (0, 0, w - 1, h - 100))
        return counts.get("red", 0) >= 50 and counts.get("blue", 0) >= 50

    wid = e2e.wait_for_window(session, deadline)
    img = e2e.wait_for_picture(session, drawn, deadline)
    # The picture: the rows of the surface's white across the middle of the
    # screen; the bar: what lies below the picture's lowest row.
    mid = w // 2
    white_rows = [y for y in range(h) if img.getpixel((mid, y)) == e2e.WHITE]
    if not white_rows:
        raise TestFailure("no white surface in the middle of the screen")
    red_rows = [y for y in range(h) if classes_in(img, (0, y, w - 1, y))[0].get("red", 0)]
    picture_top, picture_bottom = min(red_rows), max(red_rows)
    bar_top = h - 66
    buttons = find_bar_buttons(img, bar_top)
    # The surface's corner on the screen, from where scene 0's coloured
    # lines begin (at scale 1, as problem 1's figure fits the width), and
    # the surface between the bevels and above the bar.
    what, ref, classes = SCALE_MARKS[0]
    lines = class_bbox(img, (0, 0, w - 1, bar_top - 1), classes)
    if lines is None:
        raise TestFailure("%s: none on the screen" % what)
    origin = (lines[0] - ref[0], lines[1] - ref[1])
    visible = (origin[0], origin[1], w - 2, bar_top - 2)
    fits = [figure_fit((visible[2] - visible[0] + 1, visible[3] - visible[1] + 1), e) for e in run.extents]
    log("the surface from %s; the steps' fits %s" % (origin, ["%.3f" % f for f in fits]))

    def as_exported(c, step):
        """Where its problem's figure fits at full size, the surface shows
        the step's exported picture, pixel for pixel, over the problem's
        whole extent."""
        if fits[step] != 1:
            c.fail("step %d: its problem's figure %s does not fit the %d x %d surface at full size"
                   % ((step, run.extents[step]) + (visible[2] - visible[0] + 1, visible[3] - visible[1] + 1)))
            return
        ew, eh = run.extents[step]
        with e2e.Image.open(os.path.join(folder, "pass1-step%02d.png" % step)) as picture:
            want = picture.convert("RGB").crop((0, 0, ew, eh))
        got = c.img.crop((origin[0], origin[1], origin[0] + ew, origin[1] + eh))
        if got.tobytes() != want.tobytes():
            c.fail("step %d: the surface is not the picture of --export-steps over its problem's extent %s"
                   % (step, run.extents[step]))

    def at_fit(n):
        # The far right figures of scenes 6 and 10 at their problems' fits,
        # anchored at the surface's corner, crisp.
        def check(c):
            scale = read_scale(c, visible, n, origin).sx
            if abs(scale - fits[n]) > 0.02:
                c.fail("%s: scale %.3f, but its problem's fit is %.3f" % (SCALE_MARKS[n][0], scale, fits[n]))
            # Below the picture shown smaller, the surface's own colour.
            background = c.img.getpixel((visible[0], visible[3]))
            crop = c.img.crop((visible[0], visible[1], visible[2] + 1, visible[3] + 1))
            other = sorted({col for _, col in crop.getcolors(1 << 20)} - e2e.SURFACE_COLOURS - {background})
            if other:
                c.fail("scene %d: the picture shows colours that are no pen, brush or font colour, e.g. %s"
                       % (n, other[:4]))
        return check

    def scene0(c):
        check_geometry(c, session, wid)
        if len(buttons) != 2:
            c.fail("%d buttons in the bar at the foot, not 2 (終了 and 次へ): %s" % (len(buttons), buttons))
            raise TestFailure("; ".join(c.failures))
        (q0, q1), (n0, n1) = [((b[0], b[1]), (b[2], b[3])) for b in buttons]
        for name, b in zip(("終了", "次へ"), buttons):
            bw, bh = b[2] - b[0] + 1, b[3] - b[1] + 1
            if bw < 44 or bh < 44:
                c.fail("%s is %d x %d: smaller than a touch target" % (name, bw, bh))
            if b[1] < bar_top:
                c.fail("%s starts at y %d, above the bar at the foot" % (name, b[1]))
        if not buttons[0][2] < buttons[1][0]:
            c.fail("終了 and 次へ are not side by side")
        if buttons[1][2] - buttons[1][0] <= buttons[0][2] - buttons[0][0]:
            c.fail("次へ, the main action, is not the larger button")
        if picture_bottom >= bar_top or picture_top < 80:
            c.fail("the picture's red lines run from y %d to %d: not between the panels and the bar"
                   % (picture_top, picture_bottom))
        # Painted at the size it is shown: only the figure's own colours
        # across the rows of its red lines, inside the bevel.
        crop = img.crop((1, picture_top, w - 1, picture_bottom + 1))
        other = sorted({col for _, col in crop.getcolors(1 << 20)} - e2e.SURFACE_COLOURS)
        if other:
            c.fail("the picture shows colours that are no pen, brush or font colour, e.g. %s: it is resampled"
                   % other[:4])
        texts_whole(c, img, 0)
        as_exported(c, 0)

    def texts_whole(c, img, step):
        # The panels above the picture, inside the bevel at the screen's
        # right edge: no ink in their last column or first row, where a
        # caption cut by its panel leaves a glyph.
        crop = img.crop((0, 0, w - 1, max(picture_top - 20, 1)))
        ink = [(i % crop.width, i // crop.width) for i, col in enumerate(crop.getdata())
               if col != e2e.WHITE and i // crop.width > 0]
        if ink and max(x for x, _ in ink) >= w - 2:
            c.fail("step %d: a caption reaches the screen's right edge: it is cut" % step)
        if any(col != e2e.WHITE for col in crop.crop((1, 0, w - 1, 1)).getdata()):
            c.fail("step %d: a caption reaches the top of the screen: it is cut" % step)

    run.record("scene-00", img, scene0)
    next_click, close_click = centre(buttons[1]), centre(buttons[0])
    upper = (0, 0, w - 1, bar_top - 1)
    for n in range(1, run.steps):
        run.click(*next_click)
        img = e2e.wait_for_change(session, img, "click %d" % n, upper)
        checks = [lambda c, n=n, img=img: texts_whole(c, img, n)]
        if n in (1, 2):
            checks.append(lambda c, n=n: as_exported(c, n))
        if n in (6, 10):
            checks.append(at_fit(n))
        run.record("scene-%02d" % n, img, lambda c: [check(c) for check in checks])
    run.close(close_click)


# Boxes of scene 2 inside one hatch each, away from outlines and labels, in
# surface pixels at scale 1: (what, box, hatch colour).
SCENE2_HATCHES = [
    ("copy 1, rectangle AEIG", (80, 440, 140, 495), e2e.RED),
    ("copy 1, rectangle IHCF", (160, 510, 260, 542), e2e.BLUE),
    ("copy 2, rectangle ABHG", (330, 440, 390, 495), e2e.RED),
    ("copy 2, rectangle BCFE right of GH", (410, 510, 510, 542), e2e.BLUE),
]
# Boxes of scene 0 that hold a label or a diagonal and nothing else.
SCENE0_FINE = [
    ("label A", (52, 12, 68, 28)),
    ("label C", (272, 152, 290, 170)),
    ("diagonal BD between GH and CD", (160, 48, 240, 96)),
]


def export_pictures(program, outdir, k):
    """The pictures of mordune --export-steps at scale k, written without a
    display into outdir/exports."""
    folder = os.path.join(outdir, "exports")
    shutil.rmtree(folder, ignore_errors=True)
    env = {n: v for n, v in os.environ.items() if n not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    res = subprocess.run([program, "--export-steps", folder, "--scale", "%g" % k], env=env,
                         capture_output=True, text=True, timeout=60)
    if res.returncode != 0:
        raise TestFailure("mordune --export-steps --scale %g: exit code %d: %s" % (k, res.returncode, res.stderr))
    return folder


def hatch_strokes(img, box, colour):
    """The widths of the hatch's strokes along the rows of box (x0, y0, x1,
    y1, ends inclusive) and the distances from one stroke to the next; a
    stroke cut by the box's edge is left out."""
    x0, y0, x1, y1 = box
    crop = img.crop((x0, y0, x1 + 1, y1 + 1))
    widths, gaps = set(), set()
    for y in range(crop.height):
        row = [crop.getpixel((x, y)) == colour for x in range(crop.width)] + [False]
        starts, start = [], None
        for x, on in enumerate(row):
            if on and start is None:
                start = x
            elif not on and start is not None:
                if start > 0 and x < crop.width:
                    widths.add(x - start)
                    starts.append(start)
                start = None
        gaps |= {b - a for a, b in zip(starts, starts[1:])}
    return widths, gaps


def mixed_blocks(img, box):
    """How many 2 x 2 blocks in box (x0, y0, x1, y1, ends exclusive, from a
    block's corner) hold more than one colour."""
    crop = img.crop(box)
    n = 0
    for y in range(0, crop.height - 1, 2):
        for x in range(0, crop.width - 1, 2):
            if len({crop.getpixel((x + dx, y + dy)) for dx in (0, 1) for dy in (0, 1)}) > 1:
                n += 1
    return n


# The panels' bevel and face colours.
BEVEL_DARK, BEVEL_FACE = (160, 160, 160), (240, 240, 240)


def run_scaled(run):
    """The 1600 x 1000 layout on a screen of run.scale device pixels per
    pixel, twice the size or one and a half times."""
    session = run.session
    k = run.scale
    stroke, period = int(math.floor(k + 0.5)), int(math.floor(8 * k + 0.5))
    folder = export_pictures(session.program, session.outdir, k)

    def at(x, y):
        return int(round(k * x)), int(round(k * y))

    deadline = time.monotonic() + e2e.START_TIMEOUT
    wid = e2e.wait_for_window(session, deadline)
    # Side AB of scene 0's red outline, around its middle.
    ax, ay = at(e2e.SURFACE_X0 + 70, e2e.SURFACE_Y0 + 90)
    img = e2e.wait_for_picture(
        session, lambda img: e2e.RED in {img.getpixel((ax + dx, ay)) for dx in range(-3, 4)}, deadline)
    # The surface on the screen: its control pixels start between device
    # pixels where the scale is no whole number, so its first and last rows
    # and columns may be shared with the bevel around it.
    sx0, sy0 = at(e2e.SURFACE_X0, e2e.SURFACE_Y0)
    sx1, sy1 = int(k * (e2e.COLUMN_X0 - 1)) - 2, int(k * (e2e.CLIENT_H - 1)) - 1
    inside = (sx0 + 1, sy0 + 1, sx1, sy1)

    def check(step, checker):
        def check(c):
            crop = c.img.crop(inside)
            extra = sorted({col for _, col in crop.getcolors(1 << 22)} - e2e.SURFACE_COLOURS)
            if extra:
                c.fail("the surface shows colours that are no pen, brush or font colour, e.g. %s: "
                       "it is resampled" % extra[:4])
            origin = same_as_export(c, step)
            if checker is not None:
                checker(c, origin)
        return check

    def same_as_export(c, step):
        """The surface is the exported picture of the step, one picture
        pixel per device pixel, where the picture's corner falls on the
        device pixel at or next to the surface's scaled corner; returns that
        corner."""
        with e2e.Image.open(os.path.join(folder, "pass1-step%02d.png" % step)) as picture:
            picture = picture.convert("RGB")
        w, h = min(picture.width, sx1 - sx0), min(picture.height, sy1 - sy0)
        want = picture.crop((1, 1, w, h)).tobytes()
        for ox in sorted({int(math.floor(k * e2e.SURFACE_X0)), sx0, int(math.ceil(k * e2e.SURFACE_X0))}):
            for oy in sorted({int(math.floor(k * e2e.SURFACE_Y0)), sy0, int(math.ceil(k * e2e.SURFACE_Y0))}):
                if c.img.crop((ox + 1, oy + 1, ox + w, oy + h)).tobytes() == want:
                    log("%s: the picture of step %d from (%d, %d) on" % (c.name, step, ox, oy))
                    return ox, oy
        c.fail("the surface is not the picture of --export-steps --scale %g, step %d, at or next to (%d, %d)"
               % (k, step, sx0, sy0))
        return sx0, sy0

    def scaled_box(origin, box):
        x0, y0, x1, y1 = box
        return (origin[0] + int(math.ceil(k * x0)), origin[1] + int(math.ceil(k * y0)),
                origin[0] + int(math.floor(k * (x1 + 1))) - 1, origin[1] + int(math.floor(k * (y1 + 1))) - 1)

    def hatches(c, origin):
        for what, box, colour in SCENE2_HATCHES:
            widths, gaps = hatch_strokes(c.img, scaled_box(origin, box), colour)
            if widths != {stroke}:
                c.fail("%s: %s hatch strokes %s pixels wide, expected all %d" % (
                    what, e2e.colour_name(colour), sorted(widths), stroke))
            if gaps != {period}:
                c.fail("%s: %s hatch strokes %s pixels apart, expected all %d" % (
                    what, e2e.colour_name(colour), sorted(gaps), period))

    def finer_than_doubled(c, origin):
        for what, box in SCENE0_FINE:
            x0, y0, x1, y1 = scaled_box(origin, box)
            # Blocks from the surface's corner, as doubled pixels would lie.
            x0 += (x0 - origin[0]) % 2
            y0 += (y0 - origin[1]) % 2
            if not mixed_blocks(c.img, (x0, y0, x1 + 1, y1 + 1)):
                c.fail("%s: every 2 x 2 block is of one colour: drawn as doubled pixels" % what)

    def halved(scene_checks):
        def check(c, origin):
            # The picture at half size is the one of a 1600 x 1000 screen.
            half = e2e.Checks(c.name + " halved", c.img.resize((c.img.width // 2, c.img.height // 2),
                                                             e2e.Image.NEAREST))
            half.surface_colours_only()
            scene_checks(half)
            half.hatch_anchoring()
            c.failures.extend(half.failures)
        return check

    def bevels(c):
        """The panels' bevel lines where the picture's panel meets the
        right-hand column, and the column's own right edge, are each a
        whole number of device pixels wide: round(scale), as the figure's
        strokes, not one line between device pixels."""
        y = int(k * 500)
        row = [c.img.getpixel((x, y)) for x in range(int(k * (e2e.COLUMN_X0 - 3)), int(k * (e2e.COLUMN_X0 + 3)))]
        runs = [(colour, len(list(same))) for colour, same in itertools.groupby(row)]
        # The surface's white, the picture panel's dark edge, the column's
        # light edge, the column's face.
        found = [(colour, n) for colour, n in runs if colour in (BEVEL_DARK, e2e.WHITE)][-2:]
        if [colour for colour, _ in found] != [BEVEL_DARK, e2e.WHITE] or \
                any(n != stroke for _, n in found):
            c.fail("the bevels between the picture and the column are %s, expected %d dark then %d light "
                   "device pixels" % (runs, stroke, stroke))
        edge = [c.img.getpixel((x, y)) for x in range(session.screen[0] - stroke - 1, session.screen[0])]
        if edge != [BEVEL_FACE] + [BEVEL_DARK] * stroke:
            c.fail("the column's right edge is %s, expected %d dark device pixels" % (edge, stroke))

    def scene0(c, origin):
        check_geometry(c, session, wid)
        bevels(c)
        if k == 2:
            finer_than_doubled(c, origin)
            halved(e2e.check_scene0)(c, origin)

    def scene2(c, origin):
        hatches(c, origin)
        if k == 2:
            halved(e2e.check_scene2)(c, origin)

    run.record("scene-00", img, check(0, scene0))
    next_click = at(*e2e.NEXT_CLICK)
    lesson_box = (0, 0) + at(e2e.COLUMN_X0, e2e.SCREEN_H)
    for n in (1, 2):
        run.click(*next_click)
        img = e2e.wait_for_change(session, img, "click %d" % n, lesson_box)
    run.record("scene-02", img, check(2, scene2))
    run.close(at(*e2e.CLOSE_CLICK))


MODES = {
    # mode: (screen, extra environment, what the run does, the run's settings)
    "small_screen": ((1024, 768), {}, run_small, {}),
    "screen_800x600": ((800, 600), {}, run_small, {}),
    "min_size": ((480, 380), {}, run_small, {"figures": False}),
    "portrait": ((800, 1280), {}, run_portrait, {}),
    "scale2": ((3200, 2000), {"QT_SCALE_FACTOR": "2"}, run_scaled, {"scale": 2}),
    "scale1_5": ((2400, 1500), {"QT_SCALE_FACTOR": "1.5"}, run_scaled, {"scale": 1.5}),
    "scale1_25": ((2000, 1250), {"QT_SCALE_FACTOR": "1.25"}, run_scaled, {"scale": 1.25}),
    "scale3": ((4800, 3000), {"QT_SCALE_FACTOR": "3"}, run_scaled, {"scale": 3}),
}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in MODES:
        print(__doc__)
        return 2
    screen, env, body, settings = MODES[sys.argv[1]]
    program = os.path.abspath(sys.argv[2])
    outdir = os.path.abspath(sys.argv[3])
    if not e2e.tools_present(("Xvfb", "xdotool", "import", "xprop"),
                             "xvfb, xdotool, imagemagick, x11-utils, python3-pil"):
        return 1
    # lesson_steps reads pictures with PIL, which is there now.
    from lesson_steps import step_count, step_extents
    steps = step_count(sys.argv[4])
    e2e.fresh_screenshot_folder(outdir)

    session = e2e.Session(program, outdir, screen, env)
    run = Run(session, **settings)
    run.steps = steps
    run.extents = step_extents(sys.argv[4])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        session.start_xvfb()
        session.start_app()
        body(run)
    except TestFailure as e:
        run.failures.append(str(e))
    finally:
        session.stop()

    return e2e.report(run.failures, session.app_output().strip(), "screenshots in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
