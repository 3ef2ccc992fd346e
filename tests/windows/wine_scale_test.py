#!/usr/bin/python3
"""mordune.exe at 200 % under Wine: the prefix set to 192 dpi and a virtual
desktop of 3200 x 2000 pixels on a private Xvfb. The program, declared
per-monitor DPI aware, lays out as at 1600 x 1000 and draws everything
twice as large: every control at twice its model bounds, and every pixel of
the surface's bitmap as a crisp 2 x 2 block, equal to the Linux program's
picture of the first step scaled by two outside text. The prefix's scale
and desktop are set back afterwards.

Usage: wine_scale_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE LINUX_PROGRAM LESSON_TEXTS_H OUT_DIR
"""

import os
import subprocess
import sys

from PIL import Image

from wine import WineError, wine_run, wineserver_end
import wine_e2e_test as e2e

SCALE = 2


def set_scale(prefix, dpi, desktop):
    for args in (["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                  "/f"],
                 ["reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d", desktop, "/f"]):
        res = wine_run(prefix, args)
        if res.returncode != 0:
            raise WineError("reg add failed: " + res.stderr.decode(errors="replace"))
    wineserver_end(prefix)


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    prefix, exe, window_list, program, texts_path, out_dir = sys.argv[1:]
    prefix = os.path.abspath(prefix)
    os.makedirs(out_dir, exist_ok=True)
    desktop_dir = os.path.join(out_dir, "linux-steps")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    subprocess.run([program, "--export-steps", desktop_dir], env=env, check=True, capture_output=True, timeout=120)
    failures = []
    lesson = None
    e2e.SCREEN = (1600 * SCALE, 1000 * SCALE)
    e2e.UNIT = SCALE
    try:
        wineserver_end(prefix)
        set_scale(prefix, 96 * SCALE, "%dx%d" % e2e.SCREEN)
        lesson = e2e.Lesson(prefix, exe, window_list, out_dir)
        texts = e2e.lesson_texts(texts_path)
        form, img = e2e.wait_for_step(lesson, tuple(texts.get(n, "") for n in e2e.STEP_TEXTS[0]), "start at 200 %")
        img.save(os.path.join(out_dir, "scale2.png"))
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
    print("200 % under Wine:", "FAILED" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
