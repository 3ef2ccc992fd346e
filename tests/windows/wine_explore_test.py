#!/usr/bin/python3
"""mordune.exe's explorations under Wine, with real clicks (xdotool).

For each exploration (--explore N):
- its window shows its own question, not the lesson's;
- a click on "授業へ" opens the lesson in its place, at its first step (the
  lesson's question and an empty hint), the exploration's window is gone,
  and the program goes on: closing the exploration that handed the lesson
  over does not end it;
- the lesson's "終了" then ends the program with exit code 0;
- started again, the exploration's own "終了" ends it with exit code 0.
Screenshots stay in OUT_DIR.

Usage: wine_explore_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE LESSON_TEXTS_H OUT_DIR
"""

import os
import subprocess
import sys
import time

from wine import WineError, report
from wine_e2e_test import STEP_TIMEOUT, Lesson, child, lesson_texts, panel_texts

PROBLEMS = (1, 2, 3)


def click(lesson, form, caption):
    button = child(form, "Button", caption)
    if not button:
        raise WineError("no button %s in %s" % (caption, [c["text"] for c in form["children"]]))
    x0, y0 = form["client"][:2]
    lesson.xdotool("mousemove", str(x0 + (button["rect"][0] + button["rect"][2]) // 2),
                   str(y0 + (button["rect"][1] + button["rect"][3]) // 2), "click", "1")


def until(condition, seconds=STEP_TIMEOUT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.3)
    return condition()


def ends(lesson, what, failures):
    try:
        rc = lesson.app.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        failures.append("the program did not end after %s" % what)
        return
    if rc != 0:
        failures.append("the program ended with exit code %d after %s" % (rc, what))


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    prefix, exe, window_list, texts_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    first_step = (lesson_texts(texts_path)["kProblem1"], "")
    failures = []
    for problem in PROBLEMS:
        for leave in ("lesson", "quit"):
            lesson = None
            try:
                lesson = Lesson(os.path.abspath(prefix), exe, window_list, out_dir, args=("--explore", str(problem)))
                form = until(lesson.form)
                if not form:
                    raise WineError("exploration %d: no window" % problem)
                if panel_texts(form) == first_step:
                    failures.append("exploration %d shows the lesson's question" % problem)
                if leave == "quit":
                    click(lesson, form, "終了")
                    ends(lesson, "exploration %d's 終了" % problem, failures)
                    continue
                click(lesson, form, "授業へ")

                def lesson_alone():
                    forms = lesson.forms()
                    return forms if len(forms) == 1 and panel_texts(forms[0]) == first_step else None

                forms = until(lesson_alone)
                lesson.capture().save(os.path.join(out_dir, "explore%d-lesson.png" % problem))
                if not forms:
                    failures.append("exploration %d: 授業へ did not leave the lesson alone at its first step: %s"
                                    % (problem, [panel_texts(f) for f in lesson.forms()]))
                    continue
                lesson.check_alive()
                click(lesson, forms[0], "終了")
                ends(lesson, "the lesson's 終了, opened from exploration %d" % problem, failures)
            except (WineError, subprocess.SubprocessError, OSError) as e:
                failures.append(str(e))
            finally:
                if lesson:
                    lesson.stop()
    return report("Windows explorations under Wine", failures, "; screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
