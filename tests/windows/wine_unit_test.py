#!/usr/bin/python3
"""Runs test programs of the Windows build under Wine, in the shared prefix,
on a private Xvfb (the backend's tests open windows).

Usage: wine_unit_test.py PREFIX OUT_DIR PROGRAM.exe...
"""

import os
import sys

from wine import WineError, Xvfb, wine_run, wineserver_end


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    prefix, out_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    programs = sys.argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    failed = []
    xvfb = None
    try:
        wineserver_end(prefix)
        xvfb = Xvfb(1600, 1000, os.path.join(out_dir, "xvfb.log"))
        for program in programs:
            name = os.path.basename(program)
            # The unit tests' measures are taken in the prefix's own language.
            res = wine_run(prefix, [program, "--gtest_brief=1"], display=xvfb.display, timeout=240, japanese=False)
            output = res.stdout.decode(errors="replace") + res.stderr.decode(errors="replace")
            print("== %s: exit code %d\n%s" % (name, res.returncode, output.strip()))
            if res.returncode != 0:
                failed.append(name)
    except WineError as e:
        print("FAILED:", e)
        return 1
    finally:
        wineserver_end(prefix)
        if xvfb:
            xvfb.stop()
    if failed:
        print("FAILED under Wine:", ", ".join(failed))
        return 1
    print("all test programs passed under Wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
