#!/usr/bin/python3
"""End-to-end test of what mordune tells assistive technology.

Starts a private Xvfb and a private D-Bus session bus, asks that bus for the
accessibility bus (D-Bus activation starts at-spi2-core's bus launcher and
registry), runs the program with its AT-SPI bridge on, and reads the
program's accessibility tree with pyatspi, as a screen reader would: the
window, the question and hint labels with the panels' texts, the drawing as
an image named by its figure's title (from the program's script,
lesson_steps.json) with a description of the scene, the two buttons, and
none of the hidden controls. After a click on "次へ" the hint label must be
renamed, and announced as renamed, the image renamed to the next figure's
title, and the description must tell of the next scene, without its title;
at scene 5 it gives each coordinate system's numbers in full-width
digits, as the Japanese texts write theirs.

pyatspi runs in child processes of this script (--dump, --watch), each with
its own connection and no cached names, under a timeout.

Usage: e2e_accessibility.py PATH/TO/mordune OUTPUT_DIR PATH/TO/lesson_texts.h LESSON_STEPS_JSON
The trees (tree-scene-0.txt, tree-scene-1.txt), the screenshots and the logs
stay in OUTPUT_DIR.
"""

import ctypes
import importlib.util
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time

import e2e_test as e2e
from e2e_test import TestFailure, log

APP_NAME = "mordune"
BUTTONS = ("次へ", "終了")
# Controls that are hidden in the program, and roles that only a control
# without a role of its own would get.
FORBIDDEN_ROLES = ("slider", "scroll bar", "filler", "unknown")
NAME_CHANGED = "object:property-change:accessible-name"
DUMP_TIMEOUT = 30.0


# --------------------------------------------------------------------------
# The pyatspi side (child processes)


def node_of(obj, depth):
    import pyatspi
    states = obj.getState()
    node = {
        "depth": depth,
        "role": obj.getRoleName(),
        "name": obj.name or "",
        "description": obj.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
        "children": obj.childCount,
        "extents": None,
    }
    try:
        ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        node["extents"] = [ext.x, ext.y, ext.width, ext.height]
    except NotImplementedError:
        pass
    return node


def walk(obj, depth, out):
    out.append(node_of(obj, depth))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def find_app():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    names = [a.name for a in apps if a is not None]
    for app in apps:
        if app is not None and app.name == APP_NAME:
            return app, names
    return None, names


def dump():
    """Prints the program's tree as JSON: every object in depth-first order."""
    app, names = find_app()
    nodes = []
    if app is not None:
        walk(app, 0, nodes)
    print(json.dumps({"applications": names, "tree": nodes}))
    return 0


def watch(expected, seconds):
    """Prints 'ready' once it listens for name changes, then the changes as
    JSON when one names expected or when seconds have passed."""
    import pyatspi
    from gi.repository import GLib
    events = []

    def on_event(event):
        # The event has already renamed its source.
        src = event.source
        events.append({"type": event.type, "role": src.getRoleName(), "name": src.name})
        if src.name == expected:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_event, NAME_CHANGED)
    # A call into the program after the registration: the registry has told
    # the program of the listener before it answered us, so by the time
    # this call comes back the program sends the event too.
    app, _ = find_app()
    if app is None or app.childCount == 0:
        print("no application %s" % APP_NAME, flush=True)
        return 1
    app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("ready", flush=True)

    def give_up():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(int(seconds * 1000), give_up)
    pyatspi.Registry.start()
    print(json.dumps(events), flush=True)
    return 0


# --------------------------------------------------------------------------
# The test side


def lesson_texts(header):
    """The panel texts of lesson_texts.h by name, with \\uXXXX escapes decoded."""
    with open(header, encoding="utf-8") as f:
        source = f.read()
    texts = {}
    for name, literals in re.findall(r'(k\w+)\s*=\s*((?:\s*"(?:[^"\\]|\\.)*")+)\s*;', source):
        text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))
        texts[name] = re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)
    return texts


class A11ySession(e2e.Session):
    """The test's X server and program, with a private D-Bus session bus
    (and the accessibility bus it starts) between them."""

    def __init__(self, program, outdir):
        super().__init__(program, outdir, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.bus = None
        # The bus detaches what it starts; as their subreaper this script
        # gets them back when they end, and reaps them.
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)

    def start_bus(self):
        # Nothing of the caller's desktop session: its bus, a bus address
        # given directly, or a switch that turns the bridge off.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE",
                     "QT_ACCESSIBILITY"):
            self.env.pop(name, None)
        bus_log = open(os.path.join(self.outdir, "dbus.log"), "wb")
        # Its own process group: the bus starts the accessibility bus and
        # registry, and ending the group ends them with it.
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    env=self.env, stdout=subprocess.PIPE, stderr=bus_log,
                                    start_new_session=True, preexec_fn=e2e.die_with_parent)
        bus_log.close()
        ready, _, _ = select.select([self.bus.stdout], [], [], e2e.START_TIMEOUT)
        address = self.bus.stdout.readline().decode().strip() if ready else ""
        if not address:
            raise TestFailure("dbus-daemon did not report its address (see dbus.log)")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The program's bridge only watches for the accessibility bus; a
        # screen reader is what starts it. Ask for it before the program starts.
        res = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], timeout=e2e.START_TIMEOUT)
        if res.returncode != 0:
            raise TestFailure("the accessibility bus did not start (Debian package at-spi2-core): %s"
                              % res.stderr.decode(errors="replace").strip())
        log("accessibility bus at %s" % res.stdout.decode().split('"')[1])

    def stop(self):
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait(timeout=5)
        if self.bus is not None:
            # The whole group, even if the bus itself has ended.
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(self.bus.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    self.bus.wait(timeout=5)
                    break
                except subprocess.TimeoutExpired:
                    pass
        super().stop()
        self.reap()

    def reap(self):
        """Waits for the rest of the bus's process group, which has been told to end."""
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(0.05)

    def pyatspi(self, *args):
        return [sys.executable, os.path.abspath(__file__)] + list(args)


def read_tree(session):
    """The program's tree once it holds the window with its contents: the
    bridge registers the program some time after the window shows."""
    deadline = time.monotonic() + DUMP_TIMEOUT
    while True:
        session.check_alive()
        res = session.run(session.pyatspi("--dump"), timeout=DUMP_TIMEOUT)
        if res.returncode != 0:
            raise TestFailure("reading the accessibility tree failed:\n%s" % res.stderr.decode(errors="replace"))
        data = json.loads(res.stdout.decode())
        tree = data["tree"]
        if any(n["depth"] == 1 and n["children"] for n in tree):
            return tree
        if time.monotonic() > deadline:
            raise TestFailure("the accessibility tree was not ready within %d s; applications %s, tree:\n%s"
                              % (DUMP_TIMEOUT, data["applications"], format_tree(tree)))
        time.sleep(0.2)


def format_tree(tree):
    lines = []
    for n in tree:
        states = [s for s in n["states"] if s in ("showing", "focused", "focusable")]
        line = "%s%s %r" % ("  " * n["depth"], n["role"], n["name"])
        if n["description"]:
            line += " description=%r" % n["description"]
        lines.append("%s %s %s" % (line, n["extents"], " ".join(states)))
    return "\n".join(lines)


def of_role(tree, role):
    return [n for n in tree if n["role"] == role]


def inside(point, extents):
    if not extents:
        return False
    x, y, w, h = extents
    return x <= point[0] < x + w and y <= point[1] < y + h


def check_tree(c, tree, question, hint, title):
    """The tree of a shown scene: question and hint are the panels' texts."""
    app = tree[0]
    frames = [n for n in tree if n["depth"] == 1]
    if [n["role"] for n in frames] != ["frame"] or frames[0]["name"] != e2e.WINDOW_TITLE:
        c.fail("expected one frame named %r under the application, found %s"
               % (e2e.WINDOW_TITLE, [(n["role"], n["name"]) for n in frames]))
    if app["children"] != 1:
        c.fail("the application has %d windows" % app["children"])

    for n in tree[1:]:
        if n["role"] in FORBIDDEN_ROLES:
            c.fail("a %s named %r is in the tree: a hidden control, or one without a role"
                   % (n["role"], n["name"]))
        if "showing" not in n["states"]:
            c.fail("the %s %r is in the tree but not showing" % (n["role"], n["name"]))
        if n["role"] == "panel" and n["children"] == 0:
            c.fail("an empty panel %r is in the tree" % n["name"])

    # The two labels, top to bottom: question, then hint.
    labels = sorted(of_role(tree, "label"), key=lambda n: (n["extents"] or [0, 0])[1])
    names = [n["name"] for n in labels]
    if names != [question, hint]:
        c.fail("labels %r, expected the question %r and the hint %r" % (names, question, hint))

    images = of_role(tree, "image")
    if len(images) != 1 or images[0]["name"] != title:
        c.fail("expected one image named %r, found %s" % (title, [n["name"] for n in images]))
    elif len(labels) == 2:
        # The drawing lies below the panels, where the surface is on the screen.
        ext = images[0]["extents"]
        if not ext or abs(ext[0] - e2e.SURFACE_X0) > 2 or abs(ext[1] - e2e.SURFACE_Y0) > 2:
            c.fail("the image is at %s, expected its top left at (%d, %d)"
                   % (ext, e2e.SURFACE_X0, e2e.SURFACE_Y0))
        tops = [n["extents"][1] if n["extents"] else None for n in labels]
        if None in tops or not tops[0] < tops[1] < ext[1]:
            c.fail("labels at %s and the image at %s are not top to bottom" % (tops, ext))

    buttons = of_role(tree, "push button")
    if sorted(n["name"] for n in buttons) != sorted(BUTTONS):
        c.fail("push buttons %s, expected %s" % ([n["name"] for n in buttons], list(BUTTONS)))
    for n in buttons:
        point = dict(zip(BUTTONS, (e2e.NEXT_CLICK, e2e.CLOSE_CLICK))).get(n["name"])
        if point and not inside(point, n["extents"]):
            c.fail("button %s at %s does not hold the point %s it is clicked at"
                   % (n["name"], n["extents"], point))
    return images[0]["description"] if len(images) == 1 else ""


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--dump":
        return dump()
    if len(sys.argv) == 4 and sys.argv[1] == "--watch":
        return watch(sys.argv[2], float(sys.argv[3]))
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    outdir = os.path.abspath(sys.argv[2])
    texts = lesson_texts(sys.argv[3])
    missing = [tool for tool in ("Xvfb", "xdotool", "import", "dbus-daemon", "dbus-send")
               if shutil.which(tool) is None]
    if e2e.Image is None:
        missing.append("PIL")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi")
    if missing:
        # ./test.sh installs these; a missing one is a broken install step.
        print("FAIL: missing %s (Debian packages xvfb, xdotool, imagemagick, python3-pil, dbus,"
              " at-spi2-core, python3-pyatspi)" % ", ".join(missing))
        return 1
    # lesson_steps reads pictures with PIL, which is there now.
    from lesson_steps import step_titles, written_value
    titles = step_titles(sys.argv[4])
    os.makedirs(outdir, exist_ok=True)
    for name in os.listdir(outdir):
        if name.endswith((".png", ".log", ".txt")):
            os.remove(os.path.join(outdir, name))

    failures = []
    session = A11ySession(program, outdir)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    watcher = None
    try:
        session.start_xvfb()
        session.start_bus()
        session.start_app()
        img = e2e.wait_for_start(session)[1]

        def record(name, tree, question, hint, step):
            with open(os.path.join(outdir, name + ".txt"), "w", encoding="utf-8") as f:
                f.write(format_tree(tree) + "\n")
            c = e2e.Checks(name, img)
            description = check_tree(c, tree, question, hint, titles[step])
            if description.startswith(titles[step]):
                c.fail("the image's description begins with its title, its name: %r" % description)
            failures.extend(c.failures)
            log("%-28s %s" % (name, "ok" if not c.failures else "%d failed checks" % len(c.failures)))
            return description

        # Scene 0: the question is shown, the hint panel is empty.
        tree = read_tree(session)
        first = record("tree-scene-0", tree, texts["kProblem1"], "", 0)
        if "長方形" not in first:
            failures.append("scene 0: the image's description %r does not tell of the rectangle" % first)

        # "次へ" shows the hint: the label is renamed, and says so.
        watcher = subprocess.Popen(session.pyatspi("--watch", texts["kHint1"], str(e2e.STEP_TIMEOUT)),
                                   env=session.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        ready, _, _ = select.select([watcher.stdout], [], [], DUMP_TIMEOUT)
        line = watcher.stdout.readline().decode().strip() if ready else ""
        if line != "ready":
            watcher.kill()
            raise TestFailure("the event listener did not start: %r %s"
                              % (line, watcher.communicate()[1].decode(errors="replace")))
        session.xdotool("mousemove", *map(str, e2e.NEXT_CLICK), "click", "1")
        img = e2e.wait_for_change(session, img, "click 1")
        img.save(os.path.join(outdir, "scene-01.png"))
        try:
            out, err = watcher.communicate(timeout=e2e.STEP_TIMEOUT + 10)
        except subprocess.TimeoutExpired:
            raise TestFailure("the event listener did not end")
        events = json.loads(out.decode().strip().splitlines()[-1]) if out.strip() else []
        if not any(e["name"] == texts["kHint1"] and e["role"] == "label" for e in events):
            failures.append("no %s event of a label named %r after 次へ; events: %s"
                            % (NAME_CHANGED, texts["kHint1"], events or err.decode(errors="replace")))

        tree = read_tree(session)
        second = record("tree-scene-1", tree, texts["kProblem1"], texts["kHint1"], 1)
        if not second or second == first:
            failures.append("scene 1: the image's description %r is not a new one" % second)

        # Scene 5, three coordinate systems: the description gives each
        # system's numbers, those of rectangle ABCD from A (2, 5.7) and
        # C (4, 1), in units of 1, 2 and 4.
        for click in range(2, 6):
            session.xdotool("mousemove", *map(str, e2e.NEXT_CLICK), "click", "1")
            img = e2e.wait_for_change(session, img, "click %d" % click)
        tree = read_tree(session)
        fifth = record("tree-scene-5", tree, texts["kProblem2"], texts["kRevised2"], 5)

        def value(v):
            return written_value(v, full_width=True)
        for k in (1, 2, 4):
            said = "１目盛りが%sの座標系で、辺BCの長さは%s、辺CDの長さは%s、長方形ABCDの面積は%s" % (
                value(k), value(2 / k), value(4.7 / k), value(2 * 4.7 / k / k))
            if said not in fifth:
                failures.append("scene 5: the image's description lacks %r: %r" % (said, fifth))
    except TestFailure as e:
        failures.append(str(e))
    finally:
        if watcher is not None and watcher.poll() is None:
            watcher.kill()
            watcher.wait()
        session.stop()

    return e2e.report(failures, session.app_output().strip(), "trees in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
