#!/usr/bin/python3
"""End-to-end test of what a screen reader hears of the explorations.

As e2e_accessibility.py does for the lesson: a private Xvfb and D-Bus
session bus, the program (mordune --explore 1, 2, then 3) with its AT-SPI
bridge on, and pyatspi in child processes. For each exploration:

- the tree holds its sliders, each named by what it moves and described by
  its position in words, and the figure as an image named by the question;
- Tab reaches a slider; five Right keys in a row, a tenth of a second
  apart, are heard as five new descriptions of the slider, and as one new
  description of the figure, which comes once the keys have stopped;
- the figure's new description holds every number the hint label shows.

Usage: e2e_explore_accessibility.py PATH/TO/mordune OUTPUT_DIR PATH/TO/explore_texts.h
The trees and the logs stay in OUTPUT_DIR.
"""

import json
import os
import re
import select
import signal
import subprocess
import sys
import time

import e2e_accessibility as a11y
import e2e_test as e2e
from e2e_test import TestFailure, log

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# How long the listener hears, from the first key.
LISTEN = 5.0
KEYS = 5
# The texts that name each exploration's sliders. The first that Tab
# reaches takes the keys; each starts at least KEYS steps short of its end.
SLIDERS = {"1": ["kExplore1Slider"], "2": ["kExplore2Slider"], "3": ["kExplore3SliderD", "kExplore3SliderC"]}
KEY_DELAY_MS = 100
# A number as the texts write it, in either set of digits.
NUMBER = re.compile(r"[0-9０-９][0-9０-９.．,，]*")


def listen(seconds):
    """Prints 'ready' once it listens for changed descriptions, then every
    change heard in `seconds` as JSON, each with the monotonic time it came."""
    import pyatspi
    from gi.repository import GLib
    events = []

    def on_event(event):
        src = event.source
        events.append({"at": time.monotonic(), "role": src.getRoleName(), "description": src.description})

    pyatspi.Registry.registerEventListener(on_event, DESCRIPTION_CHANGED)
    app, _ = a11y.find_app()
    if app is None or app.childCount == 0:
        print("no application %s" % a11y.APP_NAME, flush=True)
        return 1
    app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("ready", flush=True)

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()
    print(json.dumps(events), flush=True)
    return 0


class ExploreSession(a11y.A11ySession):
    def __init__(self, program, outdir, explore):
        super().__init__(program, outdir)
        self.explore = explore

    def start_app(self):
        self.app_log = open(os.path.join(self.outdir, "mordune.log"), "wb")
        self.app = subprocess.Popen([self.program, "--explore", self.explore], env=self.env,
                                    stdout=self.app_log, stderr=subprocess.STDOUT, preexec_fn=e2e.die_with_parent)

    def pyatspi(self, *args):
        return [sys.executable, os.path.abspath(__file__)] + list(args)


def focused(tree):
    return [n for n in tree if "focused" in n["states"]]


def check(session, explore, texts, failures):
    tree = a11y.read_tree(session)
    question = texts["kExplore%s" % explore]
    slider_names = sorted(texts[name] for name in SLIDERS[explore])
    sliders, images = a11y.of_role(tree, "slider"), a11y.of_role(tree, "image")
    if sorted(n["name"] for n in sliders) != slider_names or not all(n["description"] for n in sliders):
        failures.append("--explore %s: sliders %s, expected %r, each described" %
                        (explore, [(n["name"], n["description"]) for n in sliders], slider_names))
        return
    if [n["name"] for n in images] != [question]:
        failures.append("--explore %s: images %s, expected one named %r" %
                        (explore, [n["name"] for n in images], question))
        return
    opening = images[0]["description"]
    for _ in range(4):
        if [n["role"] for n in focused(tree)] == ["slider"]:
            break
        session.xdotool("key", "Tab")
        time.sleep(0.3)
        tree = a11y.read_tree(session)
    if [n["role"] for n in focused(tree)] != ["slider"]:
        failures.append("--explore %s: Tab does not reach the slider: focused %s" % (explore, focused(tree)))
        return

    listener = subprocess.Popen(session.pyatspi("--listen", str(LISTEN)), env=session.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        ready, _, _ = select.select([listener.stdout], [], [], a11y.DUMP_TIMEOUT)
        line = listener.stdout.readline().decode().strip() if ready else ""
        if line != "ready":
            raise TestFailure("the listener did not start: %r" % line)
        session.xdotool("key", "--delay", str(KEY_DELAY_MS), *["Right"] * KEYS)
        keys_done = time.monotonic()
        out, err = listener.communicate(timeout=LISTEN + 20)
    finally:
        if listener.poll() is None:
            listener.kill()
            listener.wait()
    events = json.loads(out.decode().strip().splitlines()[-1]) if out.strip() else []
    said = [e for e in events if e["role"] == "slider"]
    figure = [e for e in events if e["role"] == "image"]
    log("--explore %s: %d slider and %d figure descriptions heard" % (explore, len(said), len(figure)))
    if len(said) != KEYS:
        failures.append("--explore %s: %d Right keys, %d new descriptions of the slider heard: %s" %
                        (explore, KEYS, len(said), said or err.decode(errors="replace")))
    if len(figure) != 1:
        failures.append("--explore %s: the figure's description was heard %d times, not once: %s" %
                        (explore, len(figure), figure))
    elif figure[0]["at"] < keys_done:
        failures.append("--explore %s: the figure was described anew before the keys had stopped" % explore)

    tree = a11y.read_tree(session)
    with open(os.path.join(session.outdir, "tree-explore-%s.txt" % explore), "w", encoding="utf-8") as f:
        f.write(a11y.format_tree(tree) + "\n")
    described = a11y.of_role(tree, "image")[0]["description"]
    labels = sorted(a11y.of_role(tree, "label"), key=lambda n: (n["extents"] or [0, 0])[1])
    hint = labels[-1]["name"] if labels else ""
    missing = [n for n in NUMBER.findall(hint) if n not in described]
    if described == opening or missing:
        failures.append("--explore %s: the figure is described as %r, the hint shows %r" % (explore, described, hint))


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--dump":
        return a11y.dump()
    if len(sys.argv) == 3 and sys.argv[1] == "--listen":
        return listen(float(sys.argv[2]))
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    outdir = os.path.abspath(sys.argv[2])
    texts = a11y.lesson_texts(sys.argv[3])
    failures = []
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    for explore in sorted(SLIDERS):
        folder = os.path.join(outdir, "explore-%s" % explore)
        os.makedirs(folder, exist_ok=True)
        session = ExploreSession(program, folder, explore)
        try:
            session.start_xvfb()
            session.start_bus()
            session.start_app()
            check(session, explore, texts, failures)
        except TestFailure as e:
            failures.append("--explore %s: %s" % (explore, e))
        finally:
            session.stop()
    return e2e.report(failures, "", "trees in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
