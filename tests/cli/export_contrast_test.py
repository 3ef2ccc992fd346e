#!/usr/bin/python3
"""mordune --export-steps DIR --contrast high: the pictures in the
high-contrast theme.

Writes the pictures of one pass in the normal and in the high-contrast
theme (with no high-contrast setting to follow, its colours are the default
theme's, light on black), at scales 1 and 2, and checks for every step that
each pixel of the high-contrast picture is one of the theme's palette, every
colour but the background at least 3:1 against it, and that the picture is
the normal one with each colour mapped, pixel for pixel: the same lines,
labels and hatches, each hatch in its own direction. --contrast normal
writes the normal pictures byte for byte.

Usage: export_contrast_test.py PATH/TO/mordune LESSON_STEPS_JSON
"""

import os
import subprocess
import sys
import tempfile

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import step_count  # noqa: E402

# The lesson's colours and their images in the default high-contrast theme:
# the window, its text, and the links', selections' and gray text's colours.
PALETTE = {
    (255, 255, 255): (0, 0, 0),
    (0, 0, 0): (255, 255, 255),
    (255, 0, 0): (255, 255, 0),
    (0, 0, 255): (26, 235, 255),
    (128, 128, 128): (63, 242, 63),
}
BACKGROUND = PALETTE[(255, 255, 255)]


def luminance(rgb):
    def channel(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def export(program, folder, *args):
    subprocess.run([program, "--export-steps", folder] + list(args), check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, steps_json = sys.argv[1:]
    steps = step_count(steps_json)
    failures = []
    for colour, image in PALETTE.items():
        if colour != (255, 255, 255) and contrast(image, BACKGROUND) < 3.0:
            failures.append("the palette's %s is %.2f:1 against the background" % (image, contrast(image, BACKGROUND)))
    with tempfile.TemporaryDirectory(prefix="mordune-contrast-") as scratch:
        for scale in ("1", "2"):
            normal, high, plain = (os.path.join(scratch, "%s-%s" % (n, scale)) for n in ("normal", "high", "plain"))
            export(program, normal, "--scale", scale)
            export(program, high, "--scale", scale, "--contrast", "high")
            export(program, plain, "--contrast=normal", "--scale", scale)
            for step in range(steps):
                name = "pass1-step%02d.png" % step
                what = "step %d at scale %s" % (step, scale)
                a = Image.open(os.path.join(normal, name)).convert("RGB")
                b = Image.open(os.path.join(high, name)).convert("RGB")
                with open(os.path.join(normal, name), "rb") as f1, open(os.path.join(plain, name), "rb") as f2:
                    if f1.read() != f2.read():
                        failures.append("%s: --contrast normal is not the normal picture" % what)
                if a.size != b.size:
                    failures.append("%s: %s in high contrast, %s normally" % (what, b.size, a.size))
                    continue
                colours = {c for _, c in b.getcolors(1 << 24)}
                strays = colours - set(PALETTE.values())
                if strays:
                    failures.append("%s: colours not of the palette: %s" % (what, sorted(strays)[:5]))
                mapped = [PALETTE.get(p) for p in a.getdata()]
                differ = sum(1 for m, p in zip(mapped, b.getdata()) if m != p)
                if differ:
                    failures.append("%s: %d pixels are not the normal picture's mapped" % (what, differ))
                print("%-22s %s" % (what, "ok" if not failures else "FAILED"))
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
