"""The checks of the page's picture that every browser's test makes: the
picture painted for the screen's pixels and shown one bitmap pixel per
device pixel, in the lesson's exact colours, its hatches of one width, its
labels finer than pixel doubling, and equal to the Linux program's picture
of the same step at the same scale."""

import math
import os
import re
import subprocess
from collections import Counter
from fractions import Fraction

from lesson_page import LESSON_COLOURS, compare, surface_bitmap
from PIL import Image, ImageChops

# The least share of a label's pixel cells that doubling could not have
# made, whatever its phase.
FINER_THAN_DOUBLING = 0.05
LEAST_FIGURE_SCALE = 0.35
# The most device pixels a pinch zoom paints a picture at, and the greatest
# scale a canvas paints at.
PINCH_PIXELS, GREATEST_SCALE = 6e6, 8.0

PICTURE = """
    const m = window.mordune_model().find(c => c.kind === 'image' && c.shown);
    const c = document.querySelector('[data-peer="' + m.peer + '"] [data-part=sheet]');
    const r = c.getBoundingClientRect(), box = c.parentNode.getBoundingClientRect(), v = window.visualViewport;
    // The sheet's size; its tiles lie within it, on whole pixels of it, one
    // pixel of a tile on one of the sheet, no two at one place.
    const w = parseInt(c.style.width), h = parseInt(c.style.height), seen = new Set();
    let tiled = true;
    for (const t of c.querySelectorAll('canvas')) {
        const x = parseInt(t.style.left), y = parseInt(t.style.top), at = x + ',' + y;
        tiled = tiled && !seen.has(at) && x >= 0 && y >= 0 && x + t.width <= w && y + t.height <= h &&
                t.style.left === x + 'px' && t.style.top === y + 'px' &&
                t.style.width === t.width + 'px' && t.style.height === t.height + 'px';
        seen.add(at);
    }
    return {model: m, backing: tiled ? [w, h] : null, rendering: c.style.imageRendering, zoom: v.scale,
            ratio: devicePixelRatio, colour: getComputedStyle(c.parentNode).backgroundColor,
            page: [r.left + scrollX, r.top + scrollY],
            rect: [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height],
            box: [box.left - v.offsetLeft, box.top - v.offsetTop, box.width, box.height]};"""


def indexed(image, colours):
    """The image as one byte a pixel, each the index of its colour among
    `colours` (which must hold every colour of the image)."""
    palette = Image.new("P", (1, 1))
    # The unused entries in a colour of none of them.
    palette.putpalette([v for c in colours for v in c] + [0, 255, 0] * (256 - len(colours)))
    return image.quantize(palette=palette, dither=Image.Dither.NONE).tobytes()


def hatch_faults(bitmap):
    """The strokes of each hatch colour between white pixels along a row
    must be no narrower than the commonest width, which is the stroke's:
    where strokes cross they are wider, and a stroke resampled to another
    scale would be narrower in places."""
    colours = sorted(LESSON_COLOURS)
    data = indexed(bitmap, colours)
    white = re.escape(bytes([colours.index((255, 255, 255))]))
    faults = []
    for name, colour in (("red", (255, 0, 0)), ("blue", (0, 0, 255))):
        ink = re.escape(bytes([colours.index(colour)]))
        runs = Counter(len(m.group(0)) for m in re.finditer(b"(?<=" + white + b")" + ink + b"+(?=" + white + b")",
                                                             data))
        if sum(runs.values()) < 50:
            continue
        if min(runs) < runs.most_common(1)[0][0]:
            faults.append("%s hatch strokes of %s pixels" % (name, dict(sorted(runs.items()))))
    return faults


def doubling_share(bitmap, boxes, scale):
    """The least share, over the phases a pixel doubling by `scale` could
    have, of the labels' pixel cells (the bitmap pixels doubling would copy
    from one pixel) that hold both ink and paper."""
    s = Fraction(scale).limit_denominator(8)
    pixels = bitmap.load()
    shares = []
    for phase in range(s.numerator):
        cells = {}
        for x0, y0, w, h in boxes:
            for y in range(max(y0, 0), min(y0 + h, bitmap.height)):
                for x in range(max(x0, 0), min(x0 + w, bitmap.width)):
                    key = ((s.denominator * x + phase) // s.numerator, (s.denominator * y + phase) // s.numerator)
                    cells.setdefault(key, set()).add(pixels[x, y] != (255, 255, 255))
        inked = [v for v in cells.values() if True in v]
        shares.append(sum(1 for v in inked if len(v) == 2) / max(len(inked), 1))
    return min(shares)


def label_heights(bitmap, boxes):
    """The height of each label's ink (its commonest colour other than
    white) in bitmap pixels; nothing for a box with no ink."""
    heights = []
    for x0, y0, w, h in boxes:
        box = bitmap.crop((x0, y0, x0 + w, y0 + h))
        colours = [c for n, c in sorted(box.getcolors(w * h), reverse=True) if c != (255, 255, 255)]
        if not colours:
            continue
        mask = Image.eval(ImageChops.difference(box, Image.new("RGB", box.size, colours[0])).convert("L"),
                          lambda v: 255 if v == 0 else 0)
        top, bottom = mask.getbbox()[1], mask.getbbox()[3]
        heights.append(bottom - top)
    return heights


class Desktop:
    """The Linux program's pictures of every step, painted at a scale."""

    def __init__(self, program, folder):
        self.program, self.folder, self.made = program, folder, {}
        usage = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60).stdout
        self.scales = "--scale" in usage
        if not self.scales:
            print("note: the program exports at one scale; the pictures are compared at a scale of 1 only")

    def picture(self, step, scale):
        """The picture of pass 1's step at the scale; None where the program
        paints at no such scale."""
        if scale != 1 and not self.scales:
            return None
        key = repr(float(scale))
        if key not in self.made:
            out = os.path.join(self.folder, "scale-" + key)
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            args = [self.program, "--export-steps", out] + (["--scale", key] if scale != 1 else [])
            done = subprocess.run(args, env=env, capture_output=True, timeout=300)
            # A scale the program refuses (its exit code for a wrong
            # argument) is compared with nothing.
            if done.returncode == 2 and scale != 1:
                print("note: the program paints at no scale of %s" % key)
                out = None
            elif done.returncode:
                raise RuntimeError("%s failed: %s" % (" ".join(args), done.stderr.decode(errors="replace")))
            self.made[key] = out
        if self.made[key] is None:
            return None
        return Image.open(os.path.join(self.made[key], "pass1-step%02d.png" % step))


def steady(shoot):
    """What the screen shows once the browser has drawn all of a picture
    painted anew: the first of two screenshots in a row (by `shoot`) that
    are alike."""
    shot = shoot()
    for _ in range(40):
        again = shoot()
        if ImageChops.difference(shot, again).getbbox() is None:
            break
        shot = again
    return shot


def whole_pixels(at):
    """The whole pixels a position may be rounded to."""
    return {round(at)} if abs(at - round(at)) < 1e-3 else {math.floor(at), math.ceil(at)}


def told_scale(model, ratio, zoom):
    """The screen's scale the picture is painted for, from its description
    in the model: the device pixel ratio times the pinch zoom, but a pinch
    paints it at no more than PINCH_PIXELS, and never below the ratio; at
    most the canvas's greatest scale."""
    told = ratio * zoom
    if zoom > 1:
        fit = model["scale"]
        area = model["bitmap"][0] * fit * model["bitmap"][1] * fit
        told = min(told, max(ratio, math.sqrt(PINCH_PIXELS / area)))
    return min(told, GREATEST_SCALE)


def picture_faults(driver, desktop, step, labels, shot=None):
    """Every check of the picture at one step (see the module's text);
    labels: the label boxes the step wrote, in bitmap pixels."""
    faults = []
    p = driver.execute_script(PICTURE)
    m, ratio, zoom = p["model"], p["ratio"], p["zoom"]
    fit, paint = m["scale"], m["paintScale"]
    screen, told = ratio * zoom, told_scale(m, ratio, zoom)
    want_paint = max(told * fit, LEAST_FIGURE_SCALE)
    # The canvas rounds a size up to whole device pixels, a product a
    # rounding error above a whole number being that number.
    device = [math.ceil(m["bitmap"][0] * paint - 1e-9), math.ceil(m["bitmap"][1] * paint - 1e-9)]
    if abs(m["screenScale"] - told) > 1e-6 * told or abs(paint - want_paint) > 1e-9 * want_paint:
        faults.append("painted at %r for a screen of %r (told %r, fit %r)" % (paint, screen, m["screenScale"], fit))
    if m["device"] != device or p["backing"] != device:
        faults.append("bitmap %r, canvas %r, for %r at %r" % (m["device"], p["backing"], m["bitmap"], paint))
    one_to_one = abs(m["shown"] * screen - 1) < 1e-9
    want_one_to_one = paint > LEAST_FIGURE_SCALE and abs(told - screen) < 1e-9 * screen
    if one_to_one != want_one_to_one or p["rendering"] != ("pixelated" if one_to_one else "auto"):
        faults.append("shown at %r CSS px a pixel on a screen of %r, rendered %r" % (m["shown"], screen,
                                                                                     p["rendering"]))
    bitmap, boxes = surface_bitmap(driver)
    strange = [c for n, c in bitmap.getcolors(1 << 24) if c not in LESSON_COLOURS]
    if strange:
        faults.append("colours not the lesson's: %r" % strange[:5])
    faults += hatch_faults(bitmap)
    if paint >= 1.25 and labels:
        share = doubling_share(bitmap, labels, paint)
        if share < FINER_THAN_DOUBLING:
            faults.append("labels no finer than doubling: %.3f of their cells mixed" % share)
    reference = desktop.picture(step, paint) if one_to_one else None
    if reference is not None:
        # However the page is laid out, the lesson draws the same picture,
        # as far as both bitmaps reach.
        common = (0, 0, min(bitmap.width, reference.width), min(bitmap.height, reference.height))
        compare(bitmap.crop(common), reference.crop(common), boxes, "against the desktop at %r" % paint, faults)
    if shot is not None and one_to_one:
        # The page is drawn in its own coordinates at the screen's scale, then
        # moved by the zoomed view's offset in whole device pixels.
        k = screen
        x, y = p["page"][0] * k, p["page"][1] * k
        if abs(x - round(x)) > 1e-3 or abs(y - round(y)) > 1e-3:
            faults.append("the canvas's corner at %r device pixels of the page" % ([x, y],))
        # The canvas's corner lies within a device pixel right and down of
        # the control's.
        bx, by, bw, bh = [v * k for v in p["box"]]
        moved = [p["rect"][0] * k - bx, p["rect"][1] * k - by]
        if not all(-1e-3 <= v < 1 for v in moved):
            faults.append("the canvas's corner %r device pixels from the control's" % (moved,))
        # The control's whole device pixels on the screen.
        inner = (max(math.ceil(bx - 1e-3), 0), max(math.ceil(by - 1e-3), 0),
                 min(math.floor(bx + bw + 1e-3), shot.width), min(math.floor(by + bh + 1e-3), shot.height))
        # The part of the bitmap on them, where the view's offset rounds
        # either way.
        shown = []
        for x in whole_pixels(p["rect"][0] * k):
            for y in whole_pixels(p["rect"][1] * k):
                seen = (max(x, inner[0]), max(y, inner[1]), min(x + bitmap.width, inner[2]),
                        min(y + bitmap.height, inner[3]))
                if seen[0] < seen[2] and seen[1] < seen[3]:
                    shown.append((ImageChops.difference(shot.crop(seen), bitmap.crop(
                        (seen[0] - x, seen[1] - y, seen[2] - x, seen[3] - y))).getbbox(), x, y))
        match = [s for s in shown if s[0] is None]
        if shown and not match:
            faults.append("the screen shows other pixels than the bitmap's within %r" % (shown[0][0],))
        x, y = match[0][1:] if match else (round(p["rect"][0] * k), round(p["rect"][1] * k))
        # Beyond the bitmap, the control's whole device pixels show its colour.
        colour = tuple(int(v) for v in re.findall(r"\d+", p["colour"])[:3])
        for what, beyond in (("below", (inner[0], max(y + bitmap.height, inner[1]), inner[2], inner[3])),
                             ("right of", (max(x + bitmap.width, inner[0]), inner[1], inner[2], inner[3]))):
            if beyond[0] < beyond[2] and beyond[1] < beyond[3]:
                part = shot.crop(beyond)
                if part.getcolors(1) != [(part.width * part.height, colour)]:
                    faults.append("%s the bitmap the control is not %r" % (what, colour))
    return faults


def label_boxes(driver, restart=False):
    return [tuple(l["box"]) for l in driver.execute_script("return window.mordune_labels(arguments[0])", restart)]
