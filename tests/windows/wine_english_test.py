#!/usr/bin/python3
"""mordune.exe on an English Windows (the prefix's own display language,
US English), under Wine: the lesson speaks English by itself. The window's
title, the buttons, every step's panel texts and the figure's name, its
title (from the program's script, lesson_steps.json), are po/en.po's
English, played with Enter from the first step to the closing text, and a
click on Quit ends the program.

Usage: wine_english_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE SOURCE_DIR LESSON_STEPS_JSON OUT_DIR
"""

import os
import subprocess
import sys

from wine import WineError, report
from wine_e2e_test import STEP_TEXTS, STEP_TIMEOUT, Lesson, child, lesson_texts, wait_for_step

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import english_catalogue, step_titles  # noqa: E402


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    prefix, exe, window_list, source_dir, steps_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    english = english_catalogue(os.path.join(source_dir, "po", "en.po"))
    texts = {name: english[(None, text)]
             for name, text in lesson_texts(os.path.join(source_dir, "lesson", "lesson_texts.h")).items()}
    titles = [english[(None, title)] for title in step_titles(steps_path)]
    failures = []
    lesson = None
    try:
        lesson = Lesson(os.path.abspath(prefix), exe, window_list, out_dir, japanese=False)
        form = None
        for step, names in enumerate(STEP_TEXTS):
            if step:
                lesson.xdotool("key", "Return")
            form, img = wait_for_step(lesson, tuple(texts.get(n, "") for n in names), "step %d" % step)
            figure = (child(form, "MorduneImage") or {}).get("text")
            if figure != titles[step]:
                failures.append("step %d: the surface is named %r, expected %r" % (step, figure, titles[step]))
            if step in (0, 6, 10):
                img.save(os.path.join(out_dir, "english-step%02d.png" % step))
        expect = [("title", form["text"], english[(None, "「Kelvaro」プログラムのための予備知識")]),
                  ("focus", form["focus"], "Next")]
        for name, got, want in expect:
            if got != want:
                failures.append("%s: %r, expected %r" % (name, got, want))
        quit_button = child(form, "Button", "Quit")
        if not quit_button:
            raise WineError("no button Quit: %r" % [c["text"] for c in form["children"] if c["class"] == "Button"])
        x0, y0 = form["client"][:2]
        r = quit_button["rect"]
        lesson.xdotool("mousemove", str(x0 + (r[0] + r[2]) // 2), str(y0 + (r[1] + r[3]) // 2), "click", "1")
        try:
            if lesson.app.wait(timeout=STEP_TIMEOUT) != 0:
                failures.append("the program ended with exit code %d after Quit" % lesson.app.returncode)
        except subprocess.TimeoutExpired:
            failures.append("the program did not end within %d s after a click on Quit" % STEP_TIMEOUT)
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append(str(e))
    finally:
        if lesson:
            lesson.stop()
    return report("English lesson under Wine", failures, "; screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
