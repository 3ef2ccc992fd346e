#!/usr/bin/python3
"""Makes the Wine prefix that the Windows tests of one run share.

A fresh prefix each run: the old one is removed, `wineboot -i` sets up a new
one, and the Japanese faces of the IPA fonts are linked to Wine's interface
font, so that Wine's caption bars and message boxes show Japanese, as a
Japanese Windows does.

Usage: wine_prefix.py PREFIX
"""

import os
import shutil
import sys

from wine import WineError, wine_run, wineserver_wait

# Wine's interface faces, each falling back to the IPA gothic face (found
# through fontconfig) for the characters it lacks.
LINKED_FACES = ("Tahoma", "Tahoma Bold", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif")
FONT_LINK = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink"
FALLBACK = "ipagp.ttf,IPAPGothic"


def font_link_reg():
    """The font links as a registry file, for one call of regedit."""
    # A list of strings is written as hex(7): UTF-16 with two terminators.
    data = (FALLBACK + "\0\0").encode("utf-16-le")
    value = "hex(7):" + ",".join("%02x" % b for b in data)
    lines = ["Windows Registry Editor Version 5.00", "", "[%s]" % FONT_LINK]
    lines += ['"%s"=%s' % (face, value) for face in LINKED_FACES]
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
        reg_file = os.path.join(prefix, "drive_c", "fontlink.reg")
        with open(reg_file, "w", encoding="utf-16") as f:
            f.write(font_link_reg())
        res = wine_run(prefix, ["regedit", "/S", "C:\\fontlink.reg"])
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
