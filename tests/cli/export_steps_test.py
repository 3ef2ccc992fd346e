#!/usr/bin/python3
"""mordune --export-steps DIR [--scale S]: the pictures of both passes,
without a display.

Writes the pictures of every step of the program's script, twice, into a
scratch folder and checks their names and
size, that every pixel is one of the lesson's exact colours (nothing is
antialiased), and two facts of the script: scene 4 draws the same picture as
scene 3, and the closing step draws nothing. With --scale S, before or after
the folder, the pictures are painted at S device pixels per pixel: S times
the size, rounded up, and as crisp; at scale 1 they are the pictures without
the option, byte for byte. Where exports write and how they fail is
export_paths_test.py's; which scales the command line takes, cli_test.py's.

Usage: export_steps_test.py PATH/TO/mordune LESSON_STEPS_JSON
"""

import math
import os
import subprocess
import sys
import tempfile

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import step_count, step_pictures  # noqa: E402

# White, black, the gray of the grids, red, blue and the temporary outline
# colours never left behind are not among them.
LESSON_COLOURS = {(255, 255, 255), (0, 0, 0), (128, 128, 128), (255, 0, 0), (0, 0, 255)}
SURFACE_SIZE = (1600 - 109 - 2, 1000 - 82 - 2)

# The exports run: what, the arguments around the folder DIR, the scale.
EXPORTS = [
    ("without a scale", ["--export-steps", "DIR"], 1),
    ("at scale 1", ["--export-steps", "DIR", "--scale", "1"], 1),
    ("at scale 2, given first", ["--scale=2", "--export-steps", "DIR"], 2),
    ("at scale 1.5", ["--export-steps=DIR", "--scale", "1.5"], 1.5),
]


def run(program, args, runtime_dir):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = runtime_dir
    res = subprocess.run([program] + args, env=env, capture_output=True, text=True, timeout=60)
    return res.returncode, res.stdout, res.stderr


def check_export(program, steps, what, args, scale, out_dir, runtime_dir):
    """The failures of one export into out_dir, and its pictures by name."""
    args = [a.replace("DIR", out_dir) for a in args]
    rc, out, err = run(program, args, runtime_dir)
    names = step_pictures(steps)
    closing, last_scene = steps - 1, steps - 2
    failures = []
    pictures = {}
    size = tuple(math.ceil(v * scale) for v in SURFACE_SIZE)
    if rc != 0:
        failures.append("export failed with %d: %s" % (rc, err))
    elif sorted(os.listdir(out_dir)) != sorted(names):
        failures.append("files written: %s" % sorted(os.listdir(out_dir)))
    elif out.split() != [os.path.join(out_dir, n) for n in names]:
        failures.append("paths printed: %r" % out)
    else:
        for name in names:
            image = Image.open(os.path.join(out_dir, name)).convert("RGB")
            pictures[name] = image.tobytes()
            if image.size != size:
                failures.append("%s is %s, not %s" % (name, image.size, size))
            strange = {c for _, c in image.getcolors(maxcolors=1 << 16) or []} - LESSON_COLOURS
            if strange:
                failures.append("%s has colours outside the lesson's: %s" % (name, sorted(strange)[:5]))
        closings = [(("pass%d-step%02d.png" % (p, last_scene), "pass%d-step%02d.png" % (p, closing)),
                     "the closing step draws nothing") for p in (1, 2)]
        for same, why in [(("pass1-step03.png", "pass1-step04.png"), "scene 4 redraws scene 3")] + closings:
            if pictures[same[0]] != pictures[same[1]]:
                failures.append("%s and %s differ, but %s" % (same + (why,)))
        if pictures["pass1-step00.png"] == pictures["pass1-step01.png"]:
            failures.append("scene 1 drew nothing new")
    return ["%s: %s" % (what, f) for f in failures], pictures


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, steps_path = sys.argv[1:]
    steps = step_count(steps_path)
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-export-") as scratch:
        runtime_dir = os.path.join(scratch, "runtime")
        os.mkdir(runtime_dir, 0o700)
        by_scale = {}
        for n, (what, args, scale) in enumerate(EXPORTS):
            out_dir = os.path.join(scratch, "steps%d" % n)
            got, pictures = check_export(program, steps, what, args, scale, out_dir, runtime_dir)
            failures += got
            if pictures and scale in by_scale and pictures != by_scale[scale][1]:
                failures.append("%s: the pictures differ from those %s" % (what, by_scale[scale][0]))
            by_scale.setdefault(scale, (what, pictures))

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
