#!/usr/bin/python3
"""Start-up harness: how long until a program's window is on the screen.

Starts each program several times under its own Xvfb (no window manager) and
measures the time from the start of the process until its top-level window
is viewable, polling the X server's window tree. Prints the median of each
program and the ratio to the first one (the yardstick).

Usage: startup_harness.py TITLE=PROGRAM [TITLE=PROGRAM ...]
"""
import os
import statistics
import subprocess
import sys
import time


def start_xvfb():
    for number in range(130, 160):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = f":{number}"
        for _ in range(100):
            if subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return xvfb, display
            time.sleep(0.05)
        xvfb.kill()
    raise RuntimeError("no free display for Xvfb")


def viewable(display, title):
    tree = subprocess.run(["xwininfo", "-display", display, "-root", "-children"],
                          capture_output=True, text=True).stdout
    for line in tree.splitlines():
        if f'"{title}"' in line:
            window = line.split()[0]
            info = subprocess.run(["xwininfo", "-display", display, "-id", window],
                                  capture_output=True, text=True).stdout
            return "IsViewable" in info
    return False


def time_start(display, program, title):
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    begin = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not viewable(display, title):
            if time.monotonic() - begin > 20:
                raise RuntimeError(f"{program} showed no window")
            time.sleep(0.002)
        return time.monotonic() - begin
    finally:
        process.kill()
        process.wait()


def main():
    programs = [arg.split("=", 1) for arg in sys.argv[1:]]
    if not programs:
        print(__doc__)
        return 2
    xvfb, display = start_xvfb()
    try:
        medians = []
        for title, program in programs:
            time_start(display, program, title)  # warm the file cache
            runs = [time_start(display, program, title) for _ in range(7)]
            medians.append(statistics.median(runs))
        for (title, program), median in zip(programs, medians):
            print(f"{os.path.basename(program):16} {median * 1000:7.1f} ms  x{median / medians[0]:.2f}")
    finally:
        xvfb.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
