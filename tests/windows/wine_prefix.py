#!/usr/bin/python3
"""Makes the Wine prefix that the Windows tests of one run share.

A fresh prefix each run: the old one is removed, `wineboot -i` sets up a new
one, every program runs in Wine's virtual desktop of 1600 x 1000 pixels, and
Wine's window parts (caption bars, message boxes, menus) are set in
the IPA gothic face, found through fontconfig, so that they show Japanese,
as a Japanese Windows does.

Usage: wine_prefix.py PREFIX
"""

import os
import shutil
import sys

from wine import WineError, wine_run, wineserver_wait

import struct

FACE = "IPAPGothic"
DESKTOP_SIZE = "1600x1000"
WINDOW_METRICS = r"HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics"
# The system's fonts of the window parts, by their registry names, with
# their weights.
SYSTEM_FONTS = (("CaptionFont", 700), ("SmCaptionFont", 700), ("MenuFont", 400), ("MessageFont", 400),
                ("StatusFont", 400), ("IconFont", 400))


def logfont(weight):
    """A LOGFONTW of the face at 9 points (12 pixels), as registry bytes."""
    face = FACE.encode("utf-16-le").ljust(64, b"\0")
    return struct.pack("<5i8B", -12, 0, 0, 0, weight, 0, 0, 0, 1, 0, 0, 0, 0) + face


def settings_reg():
    """The prefix's settings as a registry file, for one call of regedit."""
    lines = ["Windows Registry Editor Version 5.00", "", "[%s]" % WINDOW_METRICS]
    for name, weight in SYSTEM_FONTS:
        lines.append('"%s"=hex:%s' % (name, ",".join("%02x" % b for b in logfont(weight))))
    # Every program in Wine's virtual desktop of the test screen's size,
    # which manages its windows as Windows does: without it, and without a
    # window manager, a window is not maximised.
    lines += ["", r"[HKEY_CURRENT_USER\Software\Wine\Explorer]", '"Desktop"="Default"',
              "", r"[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]", '"Default"="%s"' % DESKTOP_SIZE]
    return "\r\n".join(lines) + "\r\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    prefix = os.path.abspath(sys.argv[1])
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(os.path.dirname(prefix), exist_ok=True)
    try:
        res = wine_run(prefix, ["wineboot", "-i"], timeout=300)
        if res.returncode != 0:
            raise WineError("wineboot -i failed:\n" + res.stderr.decode(errors="replace"))
        reg_file = os.path.join(prefix, "drive_c", "fonts.reg")
        with open(reg_file, "w", encoding="utf-16") as f:
            f.write(settings_reg())
        res = wine_run(prefix, ["regedit", "/S", "C:\\fonts.reg"])
        if res.returncode != 0:
            raise WineError("regedit failed:\n" + res.stderr.decode(errors="replace"))
        wineserver_wait(prefix)
    except WineError as e:
        print("FAILED:", e)
        return 1
    print("Wine prefix ready in", prefix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
