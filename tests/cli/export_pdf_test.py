#!/usr/bin/python3
"""mordune --export-pdf FILE: the handout, read as a reader's tools read it.

One pass through the lesson, one A4 landscape page per step of the program's
script.
pdftotext finds on each page the step's question and hint, as the lesson's
texts in lesson/lesson_texts.h give them, the lesson's title and the step's
number, and in the handout written with --lang en the same in the English
of po/en.po; pdffonts shows the text set in the faces the panels ask for,
embedded. pdfimages finds one figure per page, stored without loss, marked
not to be smoothed, at 300 pixels per inch or more on paper, and each is the
step's picture from --export-steps --scale 3, pixel for pixel. pdftoppm
renders each page at 600 dpi: the page holds black, and red and blue exactly
where the step's picture holds them. pdftocairo renders a piece of each
figure at four times its pixels per inch, where poppler draws every pixel of
the figure as a sharp square: every pixel there is one of the lesson's
colours.

Usage: export_pdf_test.py PATH/TO/mordune SOURCE_DIR LESSON_STEPS_JSON
"""

import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import STEP_TEXTS, english_catalogue, step_count  # noqa: E402

TITLE = "「Kelvaro」プログラムのための予備知識"
# A page for each step, with its question and hint (by their names in
# lesson_texts.h; "" where the hint panel is empty).
PAGES = len(STEP_TEXTS)
A4_LANDSCAPE_PT = (841.89, 595.28)
BLACK, RED, BLUE = (0, 0, 0), (255, 0, 0), (0, 0, 255)
LESSON_COLOURS = {(255, 255, 255), BLACK, (128, 128, 128), RED, BLUE}
# The scale the handout paints its figures at, and the least pixels per inch
# they are to have on paper.
HANDOUT_SCALE = "3"
LEAST_PPI = 300
# The piece of each figure rendered sharp: from the left margin and from
# below the question and the hint, in millimetres on the page, wide and high
# enough to hold scene 0's figure.
SHARP_PIECE_MM = (10.0, 24.0, 46.0, 30.0)


def lesson_texts(source_dir):
    """The panel texts of lesson_texts.h by name, their escapes decoded."""
    with open(os.path.join(source_dir, "lesson", "lesson_texts.h"), encoding="utf-8") as f:
        header = f.read()
    texts = {}
    for name, body in re.findall(r"constexpr const char\* (k\w+) =\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);", header):
        pieces = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", body)
        texts[name] = re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), "".join(pieces))
    return texts


def squeezed(text):
    """The text without any white space: pdftotext spaces words its own way.
    Read with -layout, a line of the page stays one line of text."""
    return re.sub(r"\s+", "", text)


def tool(args):
    res = subprocess.run(args, capture_output=True, timeout=120)
    if res.returncode != 0:
        raise RuntimeError("%s: exit code %d: %s" % (args[0], res.returncode, res.stderr.decode(errors="replace")))
    return res.stdout.decode("utf-8", errors="replace")


def check_document(pdf):
    failures = []
    info = dict(line.split(":", 1) for line in tool(["pdfinfo", pdf]).splitlines() if ":" in line)
    if int(info.get("Pages", "0")) != PAGES:
        failures.append("%s pages, expected %d" % (info.get("Pages"), PAGES))
    if info.get("Title", "").strip() != TITLE:
        failures.append("document title %r" % info.get("Title"))
    for page in range(1, PAGES + 1):
        size = tool(["pdfinfo", "-f", str(page), "-l", str(page), pdf])
        match = re.search(r"Page\s+%d size:\s+([\d.]+) x ([\d.]+) pts" % page, size)
        got = tuple(float(v) for v in match.groups()) if match else None
        if not got or any(abs(g - w) > 1 for g, w in zip(got, A4_LANDSCAPE_PT)):
            failures.append("page %d is %s pt, not A4 landscape %s" % (page, got, A4_LANDSCAPE_PT))
    fonts = tool(["pdffonts", pdf]).splitlines()[2:]
    mincho = [line for line in fonts if "IPAPMincho" in line.split()[0]]
    if not mincho or any(line.split()[-5] != "yes" for line in mincho):
        failures.append("the question and hint are not set in IPAPMincho, embedded:\n" + "\n".join(fonts))
    return failures


def check_page_texts(pdf, texts, title=TITLE, step="ステップ%d/%d"):
    failures = []
    for page, (question, hint) in enumerate(STEP_TEXTS, start=1):
        text = squeezed(tool(["pdftotext", "-layout", "-f", str(page), "-l", str(page), "-enc", "UTF-8", pdf, "-"]))
        wanted = [texts[question], title, step % (page, PAGES)]
        if hint:
            wanted.append(texts[hint])
        for piece in wanted:
            if squeezed(piece) not in text:
                failures.append("page %d lacks %r; its text: %r" % (page, piece, text[:200]))
    return failures


def step_picture(steps_dir, page):
    with Image.open(os.path.join(steps_dir, "pass1-step%02d.png" % (page - 1))) as picture:
        return picture.convert("RGB")


def listed_figures(pdf):
    """pdfimages -list's rows: page num type width height color comp bpc enc
    interp object ID x-ppi y-ppi size ratio."""
    return [line.split() for line in tool(["pdfimages", "-list", pdf]).splitlines()[2:]]


def check_figures(pdf, steps_dir, scratch):
    failures = []
    listed = listed_figures(pdf)
    pages = [int(row[0]) for row in listed]
    if pages != list(range(1, PAGES + 1)):
        failures.append("figures on pages %s, expected one on each of 1 to %d" % (pages, PAGES))
    for row in listed:
        if row[8] != "image" or row[9] != "no":
            failures.append("page %s: the figure is stored as %s, interpolated: %s; expected image, no"
                            % (row[0], row[8], row[9]))
        if min(int(row[12]), int(row[13])) < LEAST_PPI:
            failures.append("page %s: the figure has %s x %s pixels per inch on paper, fewer than %d"
                            % (row[0], row[12], row[13], LEAST_PPI))
    for page in range(1, PAGES + 1):
        prefix = os.path.join(scratch, "figure")
        tool(["pdfimages", "-png", "-f", str(page), "-l", str(page), pdf, prefix])
        with Image.open(prefix + "-000.png") as stored:
            figure = stored.convert("RGB")
        os.remove(prefix + "-000.png")
        picture = step_picture(steps_dir, page)
        if figure.size != picture.size or figure.tobytes() != picture.tobytes():
            failures.append("page %d: the figure (%s) is not the step's picture (%s)"
                            % (page, figure.size, picture.size))
    return failures


def check_page_pixels(pdf, steps_dir):
    failures = []
    for page in range(1, PAGES + 1):
        ppm = subprocess.run(["pdftoppm", "-r", "600", "-f", str(page), "-l", str(page), "-singlefile", pdf],
                             capture_output=True, timeout=120).stdout
        with Image.open(io.BytesIO(ppm)) as rendered:
            colours = {c for _, c in rendered.convert("RGB").getcolors(maxcolors=1 << 24)}
        in_picture = {c for _, c in step_picture(steps_dir, page).getcolors(maxcolors=1 << 24)}
        for colour, name in ((RED, "red"), (BLUE, "blue")):
            if (colour in colours) != (colour in in_picture):
                failures.append("page %d %s %s, its step's picture %s" % (
                    page, "shows" if colour in colours else "lacks", name,
                    "too" if colour in in_picture else "not"))
        if BLACK not in colours:
            failures.append("page %d has no black" % page)
    return failures


def check_sharp_pixels(pdf, scratch):
    """poppler draws an image marked not to be smoothed with sharp pixels
    only where it enlarges it four times or more: a piece of each page is
    rendered so, and there every pixel is one of the lesson's colours."""
    failures = []
    ppi = max(max(int(row[12]), int(row[13])) for row in listed_figures(pdf))
    dpi = 4 * (ppi + 1)
    x, y, w, h = (int(round(v / 25.4 * dpi)) for v in SHARP_PIECE_MM)
    for page in range(1, PAGES + 1):
        prefix = os.path.join(scratch, "piece")
        tool(["pdftocairo", "-png", "-r", str(dpi), "-x", str(x), "-y", str(y), "-W", str(w), "-H", str(h),
              "-f", str(page), "-l", str(page), "-singlefile", pdf, prefix])
        with Image.open(prefix + ".png") as piece:
            colours = {c for _, c in piece.convert("RGB").getcolors(maxcolors=1 << 24)}
        os.remove(prefix + ".png")
        blends = sorted(colours - LESSON_COLOURS)
        if blends:
            failures.append("page %d at %d dpi has %d colours outside the lesson's, e.g. %s"
                            % (page, dpi, len(blends), blends[:4]))
        if page == 1 and not {RED, BLUE, BLACK} <= colours:
            failures.append("page 1 at %d dpi: the piece %s mm holds no scene 0 figure: %s"
                            % (dpi, SHARP_PIECE_MM, sorted(colours)))
    return failures


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, source_dir, steps_path = sys.argv[1:]
    # The pages are the program's steps.
    step_count(steps_path)
    missing = [t for t in ("pdfinfo", "pdffonts", "pdfimages", "pdftotext", "pdftoppm", "pdftocairo")
               if shutil.which(t) is None]
    if missing:
        # ./test.sh installs them; a missing one is a broken install step.
        print("FAIL: missing %s (Debian package poppler-utils)" % ", ".join(missing))
        return 1
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    with tempfile.TemporaryDirectory(prefix="mordune-pdf-") as scratch:
        pdf = os.path.join(scratch, "handout.pdf")
        english_pdf = os.path.join(scratch, "handout-en.pdf")
        steps = os.path.join(scratch, "steps")
        for args in (["--export-pdf", pdf], ["--export-steps", steps, "--scale", HANDOUT_SCALE],
                     ["--export-pdf", english_pdf, "--lang", "en"]):
            res = subprocess.run([program] + args, env=env, capture_output=True, text=True, timeout=120)
            if res.returncode != 0:
                print("FAIL: mordune %s: exit code %d: %s" % (" ".join(args), res.returncode, res.stderr))
                return 1
        try:
            failures = check_document(pdf)
            failures += check_page_texts(pdf, lesson_texts(source_dir))
            # In English: the same pages with the texts of po/en.po.
            english = english_catalogue(os.path.join(source_dir, "po", "en.po"))
            failures += check_page_texts(
                english_pdf, {name: english[(None, text)] for name, text in lesson_texts(source_dir).items()},
                english[(None, TITLE)], english[(None, "ステップ %1 / %2")].replace("%1", "%d").replace("%2", "%d"))
            failures += check_figures(pdf, steps, scratch)
            failures += check_page_pixels(pdf, steps)
            failures += check_sharp_pixels(pdf, scratch)
        except RuntimeError as e:
            failures = [str(e)]
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("handout: %d pages, all checks passed" % PAGES)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
