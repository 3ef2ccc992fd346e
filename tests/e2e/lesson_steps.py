"""What the end-to-end tests of every build know of the lesson's steps: how
many there are, as the program's script has them, the panel texts of each
step, read from the lesson's header, and the comparison of a build's
surface with the Linux program's picture of the same step."""

import json
import os
import re
import sys

from PIL import Image, ImageChops, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402

LESSON_COLOURS = {(255, 255, 255), (0, 0, 0), (128, 128, 128), (255, 0, 0), (0, 0, 255)}
# The text of each step: the question panel's and the hint panel's, by the
# names of the lesson's texts ("" for an empty panel).
STEP_TEXTS = [("kProblem1", ""), ("kProblem1", "kHint1"), ("kProblem1", "kConclusion1"),
              ("kProblem2", ""), ("kProblem2", "kImpossible2"), ("kProblem2", "kRevised2"),
              ("kProblem2", "kAnswer2"), ("kProblem3", ""), ("kProblem3", "kHint3"),
              ("kProblem3", "kCaseLarge3"), ("kProblem3", "kCaseSmall3"), ("kProblem3", "kClosing")]


def step_count(path):
    """The number of steps of one pass through the lesson, as the program's
    script has them: read from the file that the build writes from the
    script's table (lesson_steps.json). STEP_TEXTS has a row for each."""
    with open(path, encoding="utf-8") as f:
        steps = json.load(f)["steps"]
    if len(STEP_TEXTS) != steps:
        raise SystemExit("FAIL: the tests know the texts of %d steps, the program's script has %d"
                         % (len(STEP_TEXTS), steps))
    return steps


def step_extents(path):
    """How far each step's problem's figures reach, in surface pixels at
    scale 1, as the program's script has them (lesson_steps.json): a
    surface smaller than the figures shows that extent whole, fitted."""
    with open(path, encoding="utf-8") as f:
        return [tuple(e) for e in json.load(f)["extents"]]


def step_titles(path):
    """Each step's figure title in the source language, which names the
    figure for screen readers, as the program's script has them
    (lesson_steps.json); the closing step keeps the last scene's."""
    with open(path, encoding="utf-8") as f:
        return json.load(f)["titles"]


# Japanese writes the numbers the program computes in full-width digits and
# decimal mark, as its texts write their own.
FULL_WIDTH = {ord(c): ord(c) + 0xFEE0 for c in "0123456789.,-"}


def written_value(v, full_width=False):
    """A computed value as the figure's description writes it: at most four
    decimals, no trailing zeros; in full-width digits for Japanese."""
    text = ("%.4f" % v).rstrip("0").rstrip(".")
    return text.translate(FULL_WIDTH) if full_width else text


def figure_fit(surface, extent):
    """The scale at which a surface of `surface` pixels shows a figure
    extent whole: 1 where it holds it, less where it is smaller."""
    return min(1.0, surface[0] / float(extent[0]), surface[1] / float(extent[1]))


def step_pictures(steps):
    """The names of the pictures that mordune --export-steps writes for a
    script of `steps` steps, in order: both passes, step by step."""
    return ["pass%d-step%02d.png" % (p, s) for p in (1, 2) for s in range(steps)]


def lesson_texts(path):
    """The lesson's panel texts, by name, from its header."""
    source = open(path, encoding="utf-8").read()
    texts = {}
    for name, body in re.findall(r"(k\w+)\s*=\s*((?:\s*\"(?:[^\"\\]|\\.)*\")+)\s*;", source):
        parts = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", body)
        texts[name] = "".join(parts).encode("ascii", "backslashreplace").decode("unicode_escape") \
            if all(ord(c) < 128 for c in "".join(parts)) else \
            re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), "".join(parts))
    return texts


def compare(shown, desktop, boxes, name, failures):
    """Appends to failures where the surface a build shows differs from the
    Linux program's picture of the step outside the boxes (x, y, width,
    height) where the build drew text, or is not made of the lesson's
    colours inside them. The pixels are compared by PIL, whole images at a
    time: a fine screen's picture holds millions of them."""
    if shown.size != desktop.size:
        failures.append("%s: shown bitmap %s, desktop %s" % (name, shown.size, desktop.size))
        return
    w, h = shown.size
    shown, desktop = shown.convert("RGB"), desktop.convert("RGB")
    # Either build's text: the build's boxes, grown by what the desktop's
    # metrics may differ by.
    inside = Image.new("1", (w, h), 0)
    draw = ImageDraw.Draw(inside)
    for x, y, bw, bh in boxes:
        left, top = max(x - 8, 0), max(y - 8, 0)
        right, bottom = min(x + bw + 8, w), min(y + bh + 8, h)
        if left < right and top < bottom:
            draw.rectangle([left, top, right - 1, bottom - 1], fill=1)
    # A pixel differs where any of its channels does.
    red, green, blue = ImageChops.difference(shown, desktop).split()
    differs = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    differs = differs.point(lambda v: 255 if v else 0)
    differs.paste(0, mask=inside)
    outside_differs = sum(differs.histogram()[1:])
    # Inside the boxes, every pixel is one of the lesson's colours; outside
    # them the picture counts as white here.
    text = Image.composite(shown, Image.new("RGB", (w, h), (255, 255, 255)), inside)
    strange = sum(count for count, colour in text.getcolors(w * h) if colour not in LESSON_COLOURS)
    if outside_differs:
        failures.append("%s: %d pixels outside text differ from the desktop's" % (name, outside_differs))
    if strange:
        failures.append("%s: %d text pixels are not the lesson's exact colours" % (name, strange))


def english_catalogue(path):
    """The English of each text in po/en.po: {(context or None, text):
    English}, read as the build reads it (tools/catalogue.py)."""
    return catalogue.english(path)

def english_texts(texts, po_path):
    """The lesson's panel texts by name, as lesson_texts gives them, in
    English."""
    catalogue = english_catalogue(po_path)
    return {name: catalogue.get((None, text), text) for name, text in texts.items()}
