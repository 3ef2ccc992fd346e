#!/usr/bin/python3
"""mordune.exe in its high-contrast theme under Wine (--contrast high;
Wine has no high-contrast setting to switch on, which the Win32 unit tests
stand in for).

Its pictures (--export-steps --contrast high) equal the Linux program's in
the same theme pixel for pixel, which export_contrast_test.py checks: the
theme's palette only, every colour at least 3:1 against the background, the
normal pictures mapped, each hatch in its own direction. Started in Wine's
virtual desktop, the window shows the first step's picture exactly so, on
panels whose face is the theme's window colour, and its buttons in the
theme's colours (which the program draws itself where the theme was asked
for, and the system would draw so under its own setting). A screenshot stays in
OUT_DIR.

Usage: wine_contrast_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE LINUX_PROGRAM OUT_DIR
"""

import os
import subprocess
import sys
import time

from PIL import Image

from wine import WineError, report, wine64
from wine_e2e_test import Lesson, STEP_TIMEOUT, surface, windows_path

WINDOW, TEXT = (0, 0, 0), (255, 255, 255)


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    prefix, exe, window_list, program, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    failures = []
    linux = os.path.join(out_dir, "linux-contrast")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    subprocess.run([program, "--export-steps", linux, "--contrast", "high"], env=env, check=True,
                   capture_output=True, timeout=120)
    lesson = None
    try:
        lesson = Lesson(prefix, exe, window_list, out_dir, args=("--contrast", "high"))
        folder = os.path.join(out_dir, "windows-contrast")
        res = subprocess.run([wine64(), exe, "--export-steps", windows_path(folder), "--contrast", "high"],
                             env=lesson.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        if res.returncode != 0:
            failures.append("--export-steps --contrast high: exit code %d" % res.returncode)
        else:
            for name in sorted(os.listdir(linux)):
                a = Image.open(os.path.join(linux, name)).convert("RGB")
                b = Image.open(os.path.join(folder, name)).convert("RGB")
                if a.tobytes() != b.tobytes():
                    failures.append("%s: the Windows picture in high contrast is not the Linux one" % name)
        want = Image.open(os.path.join(linux, "pass1-step00.png")).convert("RGB")
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            form = lesson.form()
            img = lesson.capture()
            shown = surface(form, img) if form else None
            if shown is not None and shown.crop((0, 0) + want.size).tobytes() == want.tobytes():
                break
            if time.monotonic() > deadline:
                failures.append("the window's surface is not the first step's picture in high contrast")
                break
            time.sleep(0.3)
        img.save(os.path.join(out_dir, "contrast-step00.png"))
        if form:
            x0, y0 = form["client"][:2]
            left, top, right, bottom = form["client"]
            question = img.crop((x0 + 2, y0 + 2, x0 + 600, y0 + 40))
            counts = question.getcolors(1 << 24)
            if max(counts)[1] != WINDOW:
                failures.append("the question's panel has the face %s, not the theme's window colour" % (max(counts)[1],))
            # The buttons, drawn in the theme's colours: a face of the
            # window colour, a frame and the caption in the text colour.
            buttons = [c for c in form["children"] if c.get("class") == "Button"]
            if len(buttons) != 2:
                failures.append("%d buttons listed, not 2" % len(buttons))
            for b in buttons:
                bl, bt, br, bb = b["rect"]
                face = img.crop((x0 + bl, y0 + bt, x0 + br, y0 + bb))
                counts = face.getcolors(1 << 24)
                if max(counts)[1] != WINDOW or face.getpixel((face.width // 2, 0)) != TEXT:
                    failures.append("the button %r is drawn in %s, not in the theme's colours"
                                    % (b.get("text"), sorted(counts, reverse=True)[:3]))
    except WineError as e:
        failures.append(str(e))
    finally:
        if lesson:
            lesson.stop()
    return report("windows_contrast", failures, "screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
