#!/usr/bin/python3
"""Instructions of one redraw of each exploration, under valgrind.

Runs explore_bench (bench/explore_bench.cpp) under valgrind's cachegrind on
Qt's offscreen platform twice for each exploration: opening it on a screen
of DPR device pixels per pixel and redrawing it N times (the slider a
position on and back, each time until the window has repainted), and
opening it with no redraw. The difference over N is one redraw's
instructions; counts repeat exactly from run to run, which timings on a
shared machine do not.

Usage: explore_instructions.py [--dpr 2] [--redraws 20] EXPLORE_BENCH
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile


def count(bench, explore, dpr, redraws, workdir):
    out = os.path.join(workdir, "explore%d-%d.cachegrind" % (explore, redraws))
    subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=no", "--cachegrind-out-file=" + out, bench,
                    "--explore=%d" % explore, "--dpr=%d" % dpr, "--redraws=%d" % redraws],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        summary = re.search(r"^summary:\s+(\d+)", f.read(), re.MULTILINE)
    if not summary:
        raise RuntimeError("no instruction count for exploration %d" % explore)
    return int(summary.group(1))


def main():
    parser = argparse.ArgumentParser(description="Instructions of one redraw of each exploration.")
    parser.add_argument("--dpr", type=int, default=2)
    parser.add_argument("--redraws", type=int, default=20)
    parser.add_argument("bench")
    args = parser.parse_args()
    print("device pixel ratio %d, %d redraws" % (args.dpr, args.redraws))
    with tempfile.TemporaryDirectory() as workdir:
        for explore in (1, 2, 3):
            base = count(args.bench, explore, args.dpr, 0, workdir)
            total = count(args.bench, explore, args.dpr, args.redraws, workdir)
            print("exploration %d: %8.2f M instructions a redraw" % (explore, (total - base) / args.redraws / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
