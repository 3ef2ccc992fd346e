#!/usr/bin/python3
"""Start-up cost in instructions: the program against a plain-Qt yardstick.

Runs each program under valgrind's cachegrind on Qt's offscreen platform with
a 1600 x 1000 screen (of --dpr device pixels per pixel, 1 unless given: at 2
the screen has 3200 x 2000 device pixels and the programs paint at that
scale), waits until it idles (its processor time stops growing
while it waits for events), stops it there and reads the number of
instructions it executed. Instruction counts repeat exactly from run to run,
whatever else the machine is doing, so one run of each is enough. Prints both
counts and the ratio of each to the first program (the yardstick).

Usage: startup_instructions.py [--dpr N] YARDSTICK PROGRAM [PROGRAM ...]
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time



def screen(dpr):
    """The offscreen platform's screen: 1600 x 1000 pixels of dpr device
    pixels each."""
    return {"screens": [{"name": "s", "x": 0, "y": 0, "width": int(1600 * dpr), "height": int(1000 * dpr),
                         "logicalDpi": 96, "dpr": dpr}], "windowFrameMargins": False}


def cpu_ticks(pid):
    """User plus system time of a process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def count_instructions(program, workdir, dpr):
    out = os.path.join(workdir, os.path.basename(program) + ".cachegrind")
    config = os.path.join(workdir, "screen.json")
    with open(config, "w") as f:
        json.dump(screen(dpr), f)
    env = dict(os.environ, QT_QPA_PLATFORM=f"offscreen:configfile={config}")
    process = subprocess.Popen(
        ["valgrind", "--tool=cachegrind", "--cache-sim=no", f"--cachegrind-out-file={out}", program],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    # Idle: no processor time spent for two seconds in a row.
    last, still_since, begin = -1, time.monotonic(), time.monotonic()
    while True:
        time.sleep(0.25)
        if process.poll() is not None:
            raise RuntimeError(f"{program} ended before it idled:\n{process.stderr.read()}")
        ticks = cpu_ticks(process.pid)
        if ticks != last:
            last, still_since = ticks, time.monotonic()
        elif time.monotonic() - still_since >= 2.0:
            break
        if time.monotonic() - begin > 300:
            process.kill()
            raise RuntimeError(f"{program} did not idle")
    process.send_signal(signal.SIGTERM)
    process.wait()
    with open(out) as f:
        summary = re.search(r"^summary:\s+(\d+)", f.read(), re.MULTILINE)
    if not summary:
        raise RuntimeError(f"no instruction count for {program}")
    return int(summary.group(1))


def main():
    parser = argparse.ArgumentParser(description="Start-up cost in instructions against a yardstick.")
    parser.add_argument("--dpr", type=float, default=1.0, help="device pixels per pixel of the screen")
    parser.add_argument("yardstick")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    if not args.dpr > 0:
        parser.error("--dpr must be above 0")
    dpr = int(args.dpr) if args.dpr == int(args.dpr) else args.dpr
    programs = [args.yardstick] + args.programs
    with tempfile.TemporaryDirectory() as workdir:
        counts = [count_instructions(p, workdir, dpr) for p in programs]
    print(f"device pixel ratio {dpr}")
    for program, count in zip(programs, counts):
        print(f"{os.path.basename(program):18} {count / 1e6:8.1f} M instructions  x{count / counts[0]:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
