#!/usr/bin/python3
"""mordune.exe under Wine in every language on the screens where its
captions have the least room: a desktop of 1024 x 768 pixels, where the
form keeps its own layout in a narrower window, and an upright one of
800 x 1280, where it takes the layout for small screens. In each language
(--lang) the lesson is played with Enter from the first step to the closing
text, and at every step each caption is whole on the screen, as the
screenshot shows it:

- the question and hint panels: the caption's ink stays inside the room
  within the panel's bevels, clear of its right edge, its top and its foot,
  where the panel cuts what is drawn beyond them; a panel with a caption
  shows some of it, one without shows none;
- 終了 and 次へ: the caption's ink stays inside the focus ring, clear of
  its sides (the caption takes at most the button's width less its frame
  and ring), and nothing of it shows between the ring and the frame.

One screenshot of each language on each screen stays in OUT_DIR: the step
whose captions reach furthest across their panels. The prefix's desktop is
set back afterwards.

Usage: wine_languages_sizes_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE SOURCE_DIR LESSON_STEPS_JSON OUT_DIR
"""

import glob
import os
import subprocess
import sys

from PIL import Image, ImageChops

from wine import WineError, report
import wine_e2e_test as e2e
from wine_screens_test import set_scale

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import english_catalogue, step_count  # noqa: E402

SCREENS = [("1024x768", (1024, 768)), ("portrait", (800, 1280))]
# The language the lesson is written in, which has no catalogue.
SOURCE_LANGUAGE = "ja"
# The panels' bevel (a space one pixel wide) around the caption's room.
PANEL_BEVEL = 1
# A button's frame and the focus ring inside it take this many pixels on
# each side; its caption is drawn within them.
BUTTON_FRAME = 4
# A button's caption is drawn dark on a light face.
BUTTON_INK = 160


def language_codes(source_dir):
    """The lesson's language and every language of po/."""
    catalogues = glob.glob(os.path.join(source_dir, "po", "*.po"))
    return [SOURCE_LANGUAGE] + sorted(os.path.basename(p)[:-3] for p in catalogues)


def translator(source_dir, code):
    """The text of the lesson's language in `code`: the catalogue's, which
    has every text; the lesson's own for its own language."""
    if code == SOURCE_LANGUAGE:
        return lambda text: text
    translated = english_catalogue(os.path.join(source_dir, "po", code + ".po"))
    return lambda text: translated[(None, text)]


def ink_box(picture, face):
    """The box of the pixels of `picture` that are not its face colour, or
    None."""
    return ImageChops.difference(picture, Image.new("RGB", picture.size, face)).convert("L").getbbox()


def check_panel(img, form, panel, caption, where, failures):
    """The caption whole in its panel's room; returns how far its ink
    reaches across the room, in pixels."""
    x0, y0 = form["client"][:2]
    left, top, right, bottom = panel["rect"]
    face = img.getpixel((x0 + left, y0 + top))
    room = img.crop((x0 + left + PANEL_BEVEL, y0 + top + PANEL_BEVEL, x0 + right - PANEL_BEVEL,
                     y0 + bottom - PANEL_BEVEL))
    box = ink_box(room, face)
    if not caption:
        if box:
            failures.append("%s: the empty panel shows ink at %s" % (where, box))
        return 0
    if not box:
        failures.append("%s: the panel shows nothing of %r" % (where, caption))
        return 0
    cut = [edge for edge, reached in (("right edge", box[2] >= room.width), ("top", box[1] <= 0),
                                      ("foot", box[3] >= room.height)) if reached]
    if cut:
        failures.append("%s: the caption %r reaches the %s of its room %d x %d (ink %s): it is cut" %
                        (where, caption, " and the ".join(cut), room.width, room.height, box))
    return box[2]


def check_button(img, form, caption, where, failures):
    """The caption whole inside the button's frame: across, inside the focus
    ring and clear of it; up and down, within the ring (the designed
    button's caption fills its height), so that nothing shows between the
    ring and the frame."""
    button = e2e.child(form, "Button", caption)
    if not button:
        failures.append("%s: no button %r among %r" % (where, caption, [c["text"] for c in form["children"]
                                                                          if c["class"] == "Button"]))
        return
    x0, y0 = form["client"][:2]
    left, top, right, bottom = button["rect"]
    # The columns inside the ring, from the frame's top to its foot.
    column = img.crop((x0 + left + BUTTON_FRAME, y0 + top + 1, x0 + right - BUTTON_FRAME, y0 + bottom - 1))
    ink = column.convert("L").point(lambda v: 255 if v < BUTTON_INK else 0)
    inside = ink.crop((0, BUTTON_FRAME - 1, ink.width, ink.height - BUTTON_FRAME + 1)).getbbox()
    # The rows between the frame and the ring.
    between = [ink.crop((0, y, ink.width, y + 1)).getbbox() for y in (0, 1, ink.height - 2, ink.height - 1)]
    if not inside:
        failures.append("%s: the button %r shows no caption" % (where, caption))
    elif inside[0] <= 0 or inside[2] >= ink.width or any(between):
        failures.append("%s: the caption of %r reaches the button's frame (ink %s inside the ring's %d columns)" %
                        (where, caption, inside, ink.width))


def play(lesson, screen, size, code, translate, texts, steps, failures):
    """One pass in the language `code`, every caption checked at every step;
    returns the screenshot of the step whose captions reach furthest."""
    widest, shot = -1, None
    for step, names in enumerate(e2e.STEP_TEXTS[:steps]):
        if step:
            lesson.xdotool("key", "Return")
        captions = tuple(translate(texts[n]) if n else "" for n in names)
        where = "%s, %s, step %d" % (code, "%d x %d" % size, step)
        form, img = e2e.wait_for_step(lesson, captions, where)
        before = len(failures)
        if step == 0 and (not form["zoomed"] or form["client"][2] - form["client"][0] != size[0]):
            failures.append("%s: the window is not maximised: client %s" % (where, form["client"]))
        reach = sum(check_panel(img, form, panel, caption, where + ", " + name, failures)
                    for panel, caption, name in zip(e2e.text_panels(form), captions, ("question", "hint")))
        for caption in (translate("次へ"), translate("終了")):
            check_button(img, form, caption, where, failures)
        if len(failures) > before:
            img.save(os.path.join(lesson.out_dir, "%s-%s-step%02d-failed.png" % (screen, code, step)))
        if reach > widest:
            widest, shot = reach, (step, img)
    return shot


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    prefix, exe, window_list, source_dir, steps_path, out_dir = sys.argv[1:]
    prefix = os.path.abspath(prefix)
    steps = step_count(steps_path)
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".png"):
            os.remove(os.path.join(out_dir, old))
    texts = e2e.lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h"))
    failures = []
    try:
        for name, size in SCREENS:
            e2e.SCREEN = size
            set_scale(prefix, 96, "%dx%d" % size)
            for code in language_codes(source_dir):
                lesson = None
                try:
                    translate = translator(source_dir, code)
                    lesson = e2e.Lesson(prefix, exe, window_list, out_dir, japanese=False, args=("--lang", code))
                    step, img = play(lesson, name, size, code, translate, texts, steps, failures)
                    img.save(os.path.join(out_dir, "%s-%s-step%02d.png" % (name, code, step)))
                except (WineError, subprocess.SubprocessError, OSError, KeyError) as e:
                    failures.append("%s, %s: %s" % (name, code, e))
                finally:
                    if lesson:
                        lesson.stop()
    finally:
        try:
            set_scale(prefix, 96, "1600x1000")
        except WineError as e:
            failures.append("setting the prefix back: %s" % e)
    return report("every caption whole in every language on small screens under Wine", failures,
                  "; screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
