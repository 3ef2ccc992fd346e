#!/usr/bin/python3
"""mordune.exe on an English Windows (the prefix's own display language,
US English), under Wine: the lesson speaks English by itself, and every
other language of po/ when asked with --lang. The window's title, the
buttons, every step's panel texts and the figure's name, its title (from
the program's script, lesson_steps.json), are the catalogue's text of the
Japanese, played with Enter from the first step to the closing text, and
a click on the quit button ends the program.

Usage: wine_english_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE SOURCE_DIR LESSON_STEPS_JSON OUT_DIR
"""

import glob
import os
import subprocess
import sys

from wine import WineError, report
from wine_e2e_test import STEP_TEXTS, STEP_TIMEOUT, Lesson, child, lesson_texts, wait_for_step

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import english_catalogue, step_titles  # noqa: E402


def play(prefix, exe, window_list, source_dir, steps_path, out_dir, code, failures):
    """One pass in the language `code`, chosen by the system for English
    and by --lang for the others, and Quit."""
    translated = english_catalogue(os.path.join(source_dir, "po", code + ".po"))
    texts = {name: translated[(None, text)]
             for name, text in lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h")).items()}
    titles = [translated[(None, title)] for title in step_titles(steps_path)]
    lesson = None
    try:
        lesson = Lesson(os.path.abspath(prefix), exe, window_list, out_dir, japanese=False,
                        args=() if code == "en" else ("--lang", code))
        form = None
        for step, names in enumerate(STEP_TEXTS):
            if step:
                lesson.xdotool("key", "Return")
            form, img = wait_for_step(lesson, tuple(texts.get(n, "") for n in names), "%s step %d" % (code, step))
            figure = (child(form, "MorduneImage") or {}).get("text")
            if figure != titles[step]:
                failures.append("%s step %d: the surface is named %r, expected %r" % (code, step, figure, titles[step]))
            if step in (0, 6, 10):
                img.save(os.path.join(out_dir, "%s-step%02d.png" % (code, step)))
        expect = [("title", form["text"], translated[(None, "「Kelvaro」プログラムのための予備知識")]),
                  ("focus", form["focus"], translated[(None, "次へ")])]
        for name, got, want in expect:
            if got != want:
                failures.append("%s: %s: %r, expected %r" % (code, name, got, want))
        quit_caption = translated[(None, "終了")]
        quit_button = child(form, "Button", quit_caption)
        if not quit_button:
            raise WineError("no button %s: %r" % (quit_caption, [c["text"] for c in form["children"]
                                                                 if c["class"] == "Button"]))
        x0, y0 = form["client"][:2]
        r = quit_button["rect"]
        lesson.xdotool("mousemove", str(x0 + (r[0] + r[2]) // 2), str(y0 + (r[1] + r[3]) // 2), "click", "1")
        try:
            if lesson.app.wait(timeout=STEP_TIMEOUT) != 0:
                failures.append("%s: the program ended with exit code %d after %s"
                                % (code, lesson.app.returncode, quit_caption))
        except subprocess.TimeoutExpired:
            failures.append("%s: the program did not end within %d s after a click on %s"
                            % (code, STEP_TIMEOUT, quit_caption))
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append("%s: %s" % (code, e))
    finally:
        if lesson:
            lesson.stop()


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    prefix, exe, window_list, source_dir, steps_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    codes = ["en"] + sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(source_dir, "po", "*.po"))
                            if not p.endswith(os.sep + "en.po"))
    failures = []
    for code in codes:
        play(prefix, exe, window_list, source_dir, steps_path, out_dir, code, failures)
    return report("the lesson in every language under Wine", failures, "; screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
