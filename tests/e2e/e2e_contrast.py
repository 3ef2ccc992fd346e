#!/usr/bin/python3
"""The program in its high-contrast theme (--contrast high) on a private
Xvfb of 1600 x 1000.

Plays the first steps with Enter and checks each screenshot: the drawing
surface is exactly the picture that --export-steps --contrast high writes
for the step (only the theme's palette, every colour at least 3:1 against
the background, each hatch in its own direction: export_contrast_test.py
checks those pictures against the normal ones); the panels, the column and
its buttons show none of the normal theme's light faces, and their text is
the theme's.

Usage: e2e_contrast.py PATH/TO/mordune OUTPUT_DIR
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import e2e_test as e2e
from e2e_test import TestFailure, log
from PIL import Image

STEPS = 4
# The normal theme's faces: the window's and buttons' gray and the bevels'
# gray shade (white is the theme's text).
NORMAL_FACES = {(240, 240, 240), (160, 160, 160)}
WINDOW, TEXT = (0, 0, 0), (255, 255, 255)


class ContrastSession(e2e.Session):
    def start_app(self):
        self.app_log = open(os.path.join(self.outdir, "mordune.log"), "wb")
        self.app = subprocess.Popen([self.program, "--contrast", "high"], env=self.env, stdout=self.app_log,
                                    stderr=subprocess.STDOUT, preexec_fn=e2e.die_with_parent)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not e2e.tools_present(("Xvfb", "xdotool", "import"), "xvfb, xdotool, imagemagick, python3-pil"):
        return 1
    e2e.fresh_screenshot_folder(outdir)
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-contrast-") as exported:
        subprocess.run([program, "--export-steps", exported, "--contrast", "high"], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
        session = ContrastSession(program, outdir)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        try:
            session.start_xvfb()
            session.start_app()
            deadline = time.monotonic() + e2e.START_TIMEOUT
            wid = e2e.wait_for_window(session, deadline)
            session.client = session.client_rect(wid)
            e2e.use_client_size(session.client[2] - session.client[0], session.client[3] - session.client[1])
            x0, y0, x1, y1 = e2e.SURFACE_BOX
            img = e2e.wait_for_picture(
                session, lambda i: len(i.crop(e2e.SURFACE_BOX).getcolors(1 << 24) or []) > 2, deadline)
            for step in range(STEPS):
                name = "contrast-step%02d" % step
                img.save(os.path.join(outdir, name + ".png"))
                want = Image.open(os.path.join(exported, "pass1-step%02d.png" % step)).convert("RGB")
                surface = img.crop((x0, y0, x0 + want.width, y0 + want.height))
                if surface.tobytes() != want.tobytes():
                    differ = sum(1 for a, b in zip(surface.getdata(), want.getdata()) if a != b)
                    failures.append("%s: %d pixels of the surface are not the exported picture's" % (name, differ))
                furniture = [img.crop(box) for box in (e2e.TOI_BOX, e2e.HINT_BOX, (e2e.COLUMN_X0, 0) + img.size)]
                colours = set()
                for part in furniture:
                    counts = part.getcolors(1 << 24)
                    colours |= {c for _, c in counts}
                    # The face is the window colour; the normal faces'
                    # colours are at most a few of the text's smoothed
                    # edges.
                    if max(counts)[1] != WINDOW:
                        failures.append("%s: a panel's face is %s, not the theme's window colour" % (name, max(counts)[1]))
                    faces = sum(n for n, c in counts if c in NORMAL_FACES)
                    if faces > part.width * part.height // 100:
                        failures.append("%s: the panels or buttons show the normal faces in %d pixels" % (name, faces))
                if not {WINDOW, TEXT} <= colours:
                    failures.append("%s: the panels and buttons are not in the theme's window and text colours"
                                    % name)
                # The question's caption, from step 0 on, set in the text
                # colour on the window colour.
                question = {c for _, c in img.crop(e2e.TOI_BOX).getcolors(1 << 24)}
                if TEXT not in question:
                    failures.append("%s: the question is not set in the theme's text colour" % name)
                log("%-20s %s" % (name, "ok" if not failures else "FAILED"))
                if step + 1 < STEPS:
                    session.xdotool("key", "Return")
                    img = e2e.wait_for_change(session, img, name)
        except TestFailure as e:
            failures.append(str(e))
        finally:
            session.stop()
    return e2e.report(failures, session.app_output().strip(), "screenshots in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
