#!/usr/bin/python3
"""End-to-end test of the built mordune program.

Starts a private Xvfb (1600 x 1000, no window manager), runs the program on
it, clicks "次へ" through the whole lesson with real pointer clicks, presses
Enter, Space and Tab, and ends the program with "終了". After every step it takes
a screenshot with ImageMagick's import, waits until the picture has settled,
and checks pixels of the drawing surface where the scene's figures must be.

With --wm openbox the screen has a window manager, as real desktops do: it
maximises the window and gives it a caption bar. Every position is then taken
relative to the window's client area, the surface must fill its panel, and
the window is restored and maximised again by double-clicks on its caption
bar, which must leave the picture as it was.

Usage: e2e_test.py PATH/TO/mordune OUTPUT_DIR LESSON_STEPS_JSON [--wm openbox] [--screen WxH]
The screenshots (scene-00.png ...) and the logs stay in OUTPUT_DIR.
"""

import ctypes
import io
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    from PIL import Image
except ImportError:
    Image = None

SCREEN_W, SCREEN_H = 1600, 1000
WINDOW_TITLE = "「Kelvaro」プログラムのための予備知識"
WINDOW_SEARCH = "Kelvaro"  # a plain part of the title, for xdotool's pattern

# Positions are pixels of the window's client area, which covers the whole
# screen where there is no window manager.
# The drawing surface's top-left pixel: inside PanelImage's 1-pixel bevel,
# below the two 41-pixel text panels.
SURFACE_X0, SURFACE_Y0 = 1, 83
COLUMN_WIDTH = 109


def use_client_size(width, height):
    """Sets the boxes below for a client area of width x height."""
    global CLIENT_W, CLIENT_H, COLUMN_X0, LESSON_BOX, SURFACE_BOX, TOI_BOX, HINT_BOX
    global NEXT_RECT, CLOSE_RECT, NEXT_CLICK, CLOSE_CLICK
    CLIENT_W, CLIENT_H = width, height
    # The right-hand column starts here; everything left of it belongs to the
    # panels and the surface, which is all a lesson step may change.
    COLUMN_X0 = width - COLUMN_WIDTH
    LESSON_BOX = (0, 0, COLUMN_X0, height)
    SURFACE_BOX = (SURFACE_X0, SURFACE_Y0, COLUMN_X0 - 1, height - 1)
    TOI_BOX = (1, 1, COLUMN_X0 - 1, 42)
    HINT_BOX = (1, 42, COLUMN_X0 - 1, 83)
    # Button rectangles (inclusive) and the points the test clicks: 次へ at
    # its fixed place in the column, 終了 at the column's foot.
    NEXT_RECT = (COLUMN_X0 + 24, 288, COLUMN_X0 + 98, 312)
    CLOSE_RECT = (width - 97, height - 50, width - 2, height - 21)
    NEXT_CLICK = (COLUMN_X0 + 61, 300)
    CLOSE_CLICK = (width - 50, height - 35)


use_client_size(SCREEN_W, SCREEN_H)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
GRAY = (128, 128, 128)
SURFACE_COLOURS = {WHITE, BLACK, RED, BLUE, GRAY}
COLOUR_NAMES = {WHITE: "white", BLACK: "black", RED: "red", BLUE: "blue", GRAY: "gray"}

STEP_TIMEOUT = 20.0  # seconds to wait for one step to show and settle
START_TIMEOUT = 30.0


class TestFailure(Exception):
    pass


def die_with_parent():
    """Runs in the child before exec: the kernel ends Xvfb and the program
    when this script dies, even by SIGKILL from a test timeout."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def program_output(outdir):
    """What the program wrote into its log in outdir, or nothing."""
    try:
        with open(os.path.join(outdir, "mordune.log"), "rb") as f:
            return f.read().decode(errors="replace")
    except OSError:
        return ""


def stop_processes(*procs):
    """Ends the processes that run, in order: politely, then by force."""
    for proc in procs:
        if proc is None or proc.poll() is not None:
            continue
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(timeout=5)


T0 = time.monotonic()


def log(msg):
    print("[%5.1f s] %s" % (time.monotonic() - T0, msg), flush=True)


def colour_name(c):
    return COLOUR_NAMES.get(c, str(c))


# --------------------------------------------------------------------------
# The X server and the program


class Session:
    """Owns the Xvfb and mordune processes; always ends both. screen is the
    Xvfb's size in pixels; env adds variables for the program and the X
    clients (e.g. QT_SCALE_FACTOR)."""

    def __init__(self, program, outdir, screen=(SCREEN_W, SCREEN_H), env=None, wm=None):
        self.program = program
        self.outdir = outdir
        self.screen = screen
        self.extra_env = dict(env or {})
        self.wm_name = wm
        self.wm = None
        # The program's client area on the screen (left, top, right, bottom);
        # captures are cut to it once it is known.
        self.client = None
        self.xvfb = None
        self.app = None
        self.display = None
        self.runtime_dir = None
        self.env = None
        self.app_log = None

    def start_xvfb(self):
        read_fd, write_fd = os.pipe()
        xlog = open(os.path.join(self.outdir, "xvfb.log"), "wb")
        try:
            # -displayfd makes the server pick a free display number itself
            # and write it to the pipe once it accepts connections.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd),
                 "-screen", "0", "%dx%dx24" % self.screen,
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                stdout=xlog, stderr=subprocess.STDOUT,
                pass_fds=(write_fd,), preexec_fn=die_with_parent)
        finally:
            os.close(write_fd)
            xlog.close()
        data = b""
        deadline = time.monotonic() + START_TIMEOUT
        try:
            while not data.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TestFailure("Xvfb did not report a display number")
                ready, _, _ = select.select([read_fd], [], [], left)
                if ready:
                    chunk = os.read(read_fd, 64)
                    if not chunk:
                        raise TestFailure("Xvfb exited before it was ready (see xvfb.log)")
                    data += chunk
        finally:
            os.close(read_fd)
        self.display = ":" + data.decode().strip()
        log("Xvfb running on display %s" % self.display)

        env = dict(os.environ)
        # ctest runs the unit tests with the offscreen platform; this test
        # needs the real X connection, and nothing of a desktop session.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
                     "XAUTHORITY", "SESSION_MANAGER"):
            env.pop(name, None)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        self.runtime_dir = tempfile.mkdtemp(prefix="mordune-e2e-")
        os.chmod(self.runtime_dir, 0o700)
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env.update(self.extra_env)
        self.env = env

    def start_wm(self):
        """Starts the window manager and waits until it has announced itself
        on the root window, as a desktop's manager runs before any program."""
        wm_log = open(os.path.join(self.outdir, "wm.log"), "wb")
        self.wm = subprocess.Popen([self.wm_name], env=self.env, stdout=wm_log,
                                   stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        wm_log.close()
        deadline = time.monotonic() + START_TIMEOUT
        while "window id #" not in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout.decode():
            if self.wm.poll() is not None:
                raise TestFailure("%s exited with code %d (see wm.log)" % (self.wm_name, self.wm.returncode))
            if time.monotonic() > deadline:
                raise TestFailure("%s did not start within %d s" % (self.wm_name, START_TIMEOUT))
            time.sleep(0.1)
        log("window manager %s running" % self.wm_name)

    def client_rect(self, wid):
        """The window's client area on the screen, from xwininfo."""
        info = self.run(["xwininfo", "-id", wid]).stdout.decode()
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
            w, h = int(values["Width"]), int(values["Height"])
        except (KeyError, ValueError):
            raise TestFailure("xwininfo gave no geometry for window %s:\n%s" % (wid, info))
        return (x, y, x + w, y + h)

    def window_states(self, wid):
        """The _NET_WM_STATE atoms that the window manager set on the window."""
        out = self.run(["xprop", "-id", wid, "_NET_WM_STATE"]).stdout.decode()
        return set(a.strip() for a in out.partition("=")[2].split(",") if a.strip())

    def start_app(self):
        self.app_log = open(os.path.join(self.outdir, "mordune.log"), "wb")
        self.app = subprocess.Popen([self.program], env=self.env,
                                    stdout=self.app_log, stderr=subprocess.STDOUT,
                                    preexec_fn=die_with_parent)

    def app_output(self):
        return program_output(self.outdir)

    def stop(self):
        stop_processes(self.app, self.wm, self.xvfb)
        if self.app_log:
            self.app_log.close()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def run(self, args, timeout=20):
        """Runs an X client (xdotool, import) on the test's display."""
        try:
            return subprocess.run(args, env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("%s did not finish within %d s" % (args[0], timeout))

    def xdotool(self, *args):
        res = self.run(["xdotool"] + list(args))
        if res.returncode != 0:
            raise TestFailure("xdotool %s failed: %s" % (" ".join(args), res.stderr.decode(errors="replace")))
        return res.stdout.decode()

    def check_alive(self):
        if self.app.poll() is not None:
            raise TestFailure("mordune exited early with code %d; its output:\n%s"
                              % (self.app.returncode, self.app_output()))

    def capture(self):
        res = self.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"])
        if res.returncode != 0 or not res.stdout:
            raise TestFailure("import failed: %s" % res.stderr.decode(errors="replace"))
        img = Image.open(io.BytesIO(res.stdout)).convert("RGB")
        return img.crop(self.client) if self.client else img

    def click(self, x, y, count=1):
        """Clicks at a point of the client area. No --sync: it waits for the
        pointer to move, which it does not when it is already there. The
        server handles the fake motion before the fake button events."""
        ox, oy = self.client[:2] if self.client else (0, 0)
        self.xdotool("mousemove", str(x + ox), str(y + oy), "click", "--repeat", str(count), "1")

    def program_windows(self):
        """The program's viewable top-level windows (an error box would add one)."""
        res = self.run(["xdotool", "search", "--onlyvisible", "--classname", "mordune"])
        return res.stdout.decode().split()


# --------------------------------------------------------------------------
# Waiting for the screen


def region_bytes(img, box):
    return img.crop(box).tobytes()


def settle(session, first, box, deadline):
    """Captures until two consecutive pictures agree within box."""
    prev = first
    while True:
        session.check_alive()
        cur = session.capture()
        if region_bytes(cur, box) == region_bytes(prev, box):
            return cur
        if time.monotonic() > deadline:
            raise TestFailure("the screen did not settle")
        prev = cur


def wait_for_change(session, before, what, box=LESSON_BOX):
    """Waits until box (the lesson area) differs from before, then until it settles."""
    deadline = time.monotonic() + STEP_TIMEOUT
    old = region_bytes(before, box)
    while True:
        session.check_alive()
        cur = session.capture()
        if region_bytes(cur, box) != old:
            return settle(session, cur, box, deadline)
        if time.monotonic() > deadline:
            cur.save(os.path.join(session.outdir, "timeout-%s.png" % what.replace(" ", "-")))
            raise TestFailure("%s: the window did not change within %d s" % (what, STEP_TIMEOUT))


def wait_for_window(session, deadline):
    """The id of the program's main window once it is mapped."""
    while True:
        session.check_alive()
        res = session.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_SEARCH])
        ids = res.stdout.decode().split()
        if ids:
            return ids[0]
        if time.monotonic() > deadline:
            raise TestFailure("no window titled *%s* appeared within %d s" % (WINDOW_SEARCH, START_TIMEOUT))
        time.sleep(0.1)


def wait_for_picture(session, drawn, deadline):
    """Mapped is not yet drawn: captures until drawn(img) holds and the
    whole screen no longer changes."""
    while True:
        session.check_alive()
        img = session.capture()
        if drawn(img):
            return settle(session, img, (0, 0) + img.size, deadline)
        if time.monotonic() > deadline:
            img.save(os.path.join(session.outdir, "startup-timeout.png"))
            raise TestFailure("scene 0 was not drawn within %d s" % START_TIMEOUT)
        time.sleep(0.1)


MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


def wait_for_start(session):
    deadline = time.monotonic() + START_TIMEOUT
    wid = wait_for_window(session, deadline)
    if session.wm_name:
        # The window manager maximises the window after it appears; the
        # client area is read once it has.
        while not MAXIMISED <= session.window_states(wid):
            session.check_alive()
            if time.monotonic() > deadline:
                raise TestFailure("the window manager did not maximise the window: states %s"
                                  % sorted(session.window_states(wid)))
            time.sleep(0.1)
    session.client = session.client_rect(wid)
    use_client_size(session.client[2] - session.client[0], session.client[3] - session.client[1])
    log("client area %s" % (session.client,))
    # Scene 0's outline starts at corner A.
    return wid, wait_for_picture(session, lambda img: px(img, 70, 30) == RED, deadline)


# --------------------------------------------------------------------------
# Pixel checks; coordinates are surface pixels unless a name says otherwise


def px(img, x, y):
    return img.getpixel((x + SURFACE_X0, y + SURFACE_Y0))


def on_surface(box):
    """box (x0, y0, x1, y1), both ends inclusive, cut to the surface, which
    ends a little higher where a caption bar takes room from the window."""
    x0, y0, x1, y1 = box
    return (x0, y0, min(x1, SURFACE_BOX[2] - SURFACE_X0 - 1), min(y1, SURFACE_BOX[3] - SURFACE_Y0 - 1))


def surface_pixels(img, box, colour):
    """Surface pixels of colour in box (x0, y0, x1, y1), both ends inclusive."""
    x0, y0, x1, y1 = on_surface(box)
    crop = img.crop((x0 + SURFACE_X0, y0 + SURFACE_Y0, x1 + SURFACE_X0 + 1, y1 + SURFACE_Y0 + 1))
    w = crop.width
    return [(x0 + i % w, y0 + i // w) for i, c in enumerate(crop.getdata()) if c == colour]


def colours_in(img, box):
    x0, y0, x1, y1 = on_surface(box)
    crop = img.crop((x0 + SURFACE_X0, y0 + SURFACE_Y0, x1 + SURFACE_X0 + 1, y1 + SURFACE_Y0 + 1))
    return {c for _, c in crop.getcolors(crop.width * crop.height)}


def hatch_lines(points):
    """('\\', k) when all points lie on the lines x - y = k (mod 8),
    ('/', k) for x + y = k (mod 8), (None, None) for anything else."""
    if points:
        for direction, key in (("\\", lambda x, y: (x - y) % 8), ("/", lambda x, y: (x + y) % 8)):
            classes = {key(x, y) for x, y in points}
            if len(classes) == 1:
                return direction, classes.pop()
    return None, None


class Checks:
    """Collects the failed checks of one screenshot."""

    def __init__(self, name, img):
        self.name = name
        self.img = img
        self.failures = []
        self.phases = {}  # hatch colour -> the line classes seen

    def fail(self, msg):
        self.failures.append("%s: %s" % (self.name, msg))

    def colour_near(self, x, y, colour, what, r=1):
        found = {px(self.img, x + dx, y + dy) for dx in range(-r, r + 1) for dy in range(-r, r + 1)}
        if colour not in found:
            self.fail("%s: expected %s near surface (%d, %d), found %s"
                      % (what, colour_name(colour), x, y, sorted(colour_name(c) for c in found)))

    def colour_at(self, x, y, colour, what):
        c = px(self.img, x, y)
        if c != colour:
            self.fail("%s: expected %s at surface (%d, %d), found %s"
                      % (what, colour_name(colour), x, y, colour_name(c)))

    def hatched(self, box, colour, direction, what):
        """box lies inside a region hatched in colour with lines in direction."""
        pts = surface_pixels(self.img, box, colour)
        x0, y0, x1, y1 = box
        expected = (x1 - x0 + 1) * (y1 - y0 + 1) / 8.0
        if len(pts) < 0.6 * expected:
            self.fail("%s: %d %s hatch pixels in %s, expected about %d"
                      % (what, len(pts), colour_name(colour), box, expected))
            return
        got, phase = hatch_lines(pts)
        if got != direction:
            self.fail("%s: %s pixels in %s do not form a '%s' hatch (found %s)"
                      % (what, colour_name(colour), box, direction, got))
            return
        self.phases.setdefault(colour, set()).add(phase)

    def hatch_anchoring(self):
        # Hatches are anchored to the surface's (0, 0), not to each figure,
        # so all hatches of one colour lie on the same lines: the red '\'
        # hatch on x = y (mod 8).
        for colour, phases in self.phases.items():
            if len(phases) > 1:
                self.fail("%s hatches lie on different lines %s: not anchored to the surface"
                          % (colour_name(colour), sorted(phases)))
        if self.phases.get(RED, {0}) != {0}:
            self.fail("the red hatch lies on x - y = %s (mod 8), not on x = y" % sorted(self.phases[RED]))

    def absent(self, box, colour, what):
        pts = surface_pixels(self.img, box, colour)
        if pts:
            self.fail("%s: %d %s pixels in %s, e.g. at %s"
                      % (what, len(pts), colour_name(colour), box, pts[0]))

    def blank(self, box, what):
        cols = colours_in(self.img, box)
        if cols != {WHITE}:
            self.fail("%s: expected only white in %s, found %s"
                      % (what, box, sorted(colour_name(c) for c in cols)))

    def label(self, box, what):
        """A black label letter lies in box; the boxes hold no black lines."""
        n = len(surface_pixels(self.img, box, BLACK))
        if n < 8:
            self.fail("%s: no label letter in %s (%d black pixels)" % (what, box, n))

    def dotted_line(self, points, what):
        """Gray points of a dotted grid line: about every other one is gray."""
        gray = sum(1 for x, y in points if px(self.img, x, y) == GRAY)
        if gray < len(points) // 3:
            self.fail("%s: only %d of %d pixels gray" % (what, gray, len(points)))

    def no_gray_line(self, points, what):
        gray = sum(1 for x, y in points if px(self.img, x, y) == GRAY)
        if gray:
            self.fail("%s: %d gray pixels where no grid line belongs" % (what, gray))

    def surface_colours_only(self):
        # Nothing on the surface is antialiased, and a surface shifted on the
        # screen, or a bitmap smaller than its panel, would show panel or
        # bevel colours inside this box.
        crop = self.img.crop(SURFACE_BOX)
        cols = {c for _, c in crop.getcolors(crop.width * crop.height)}
        extra = cols - SURFACE_COLOURS
        if extra:
            self.fail("surface shows colours other than pen, brush and font colours: %s"
                      % sorted(extra)[:8])
            # A band of the panel's colour at the surface's right or foot
            # means the bitmap was made at a smaller, passing size.
            x1, y1 = SURFACE_BOX[2] - 1, SURFACE_BOX[3] - 1
            for what, edge in (("right", (x1, SURFACE_Y0, x1 + 1, y1)), ("foot", (SURFACE_X0, y1, x1, y1 + 1))):
                edge_cols = {c for _, c in self.img.crop(edge).getcolors(1 << 20)}
                if not edge_cols & SURFACE_COLOURS:
                    self.fail("the surface's %s edge shows only %s: the picture does not fill its panel"
                              % (what, sorted(edge_cols)))

    def panel_text(self, box, present, what):
        crop = self.img.crop(box)
        cols = {c for _, c in crop.getcolors(crop.width * crop.height)}
        has_text = cols != {WHITE}
        if has_text != present:
            self.fail("%s: expected the panel %s" % (what, "to show text" if present else "to be empty"))


def column(x, y0, y1):
    return [(x, y) for y in range(y0, y1 + 1)]


def row(y, x0, x1):
    return [(x, y) for x in range(x0, x1 + 1)]


# --------------------------------------------------------------------------
# The scenes, at the unit length of 40 pixels set at start-up


def check_scene0(c):
    # Figure 1 at origin (150, 150): A (70, 30), B (70, 150), C (270, 150),
    # D (270, 30), G (150, 30), H (150, 150), I (150, 102), E/F at y 102.
    c.colour_at(70, 30, RED, "corner A of the red ABHG outline")
    c.colour_near(110, 30, RED, "side AG of ABHG")
    c.colour_near(150, 60, RED, "side GH of ABHG (over the black GH line)")
    c.colour_near(70, 60, RED, "side AB of ABHG")
    c.colour_near(70, 126, BLUE, "side EB of EBCF (drawn over ABHG)")
    c.colour_near(210, 102, BLUE, "side EF of EBCF")
    c.colour_near(210, 150, BLUE, "side BC of EBCF")
    c.colour_near(270, 126, BLUE, "side CF of EBCF")
    c.colour_near(270, 150, BLUE, "corner C")
    c.colour_near(210, 30, BLACK, "side AD right of G")
    c.colour_near(270, 60, BLACK, "side CD above F")
    c.colour_near(210, 66, BLACK, "diagonal BD")
    c.colour_near(150, 102, BLUE, "I, where EF crosses GH")
    # The labels: A up and left of its corner, C down and right, I up-left.
    c.label((52, 12, 68, 28), "label A")
    c.label((272, 152, 290, 170), "label C")
    c.label((132, 84, 148, 100), "label I")
    c.blank((72, 32, 128, 98), "inside ABHG above EF, left of label I")
    c.blank((0, 180, 1480, 900), "the surface below scene 0's figure")
    c.blank((300, 0, 1480, 180), "the surface right of scene 0's figure")
    c.panel_text(TOI_BOX, True, "question panel")
    c.panel_text(HINT_BOX, False, "hint panel")


def check_scene1(c):
    c.colour_near(110, 30, RED, "scene 0's figure stays")
    # Copies of figure 1 at (150, 350), (400, 350), (650, 350).
    # Each copy keeps black lines where no hatched triangle is outlined.
    for ox, x in ((150, 110), (400, 460), (650, 610)):
        c.colour_near(x, 302, BLACK, "copy at x %d: line EF" % ox)
    c.colour_near(150, 250, BLACK, "copy 1: line GH")
    c.colour_near(400, 250, BLACK, "copy 2: line GI")
    c.colour_near(650, 330, BLACK, "copy 3: line IH")
    # Copy 1: ABD red, BCD blue; copy 2: IEB red, IHB blue; copy 3: IGD red, IFD blue.
    c.hatched((120, 245, 150, 265), RED, "\\", "copy 1, triangle ABD")
    c.absent((120, 245, 150, 265), BLUE, "copy 1, triangle ABD")
    c.hatched((200, 310, 240, 335), BLUE, "/", "copy 1, triangle BCD")
    c.absent((200, 310, 240, 335), RED, "copy 1, triangle BCD")
    c.hatched((330, 312, 350, 325), RED, "\\", "copy 2, triangle IEB")
    c.hatched((375, 330, 390, 342), BLUE, "/", "copy 2, triangle IHB")
    c.hatched((660, 240, 700, 255), RED, "\\", "copy 3, triangle IGD")
    c.hatched((730, 275, 760, 292), BLUE, "/", "copy 3, triangle IFD")
    # In copy 2 and 3 the other triangles stay empty.
    c.absent((420, 240, 500, 290), RED, "copy 2 right of GH")
    c.absent((420, 240, 500, 290), BLUE, "copy 2 right of GH")
    c.absent((580, 310, 640, 340), RED, "copy 3, EBHI")
    c.blank((0, 380, 1480, 900), "the surface below scene 1's copies")
    c.panel_text(HINT_BOX, True, "hint panel")


def check_scene2(c):
    c.colour_near(110, 30, RED, "scene 0's figure stays")
    c.hatched((120, 245, 150, 265), RED, "\\", "scene 1's copy 1 stays")
    # Copies at (150, 550) and (400, 550): AEIG red, IHCF blue; ABHG red, BCFE blue.
    c.hatched((80, 440, 140, 495), RED, "\\", "copy 1, rectangle AEIG")
    c.absent((80, 440, 140, 495), BLUE, "copy 1, rectangle AEIG")
    c.hatched((160, 510, 260, 542), BLUE, "/", "copy 1, rectangle IHCF")
    c.absent((160, 510, 260, 542), RED, "copy 1, rectangle IHCF")
    c.absent((160, 440, 260, 495), RED, "copy 1, rectangle GIFD")
    c.absent((160, 440, 260, 495), BLUE, "copy 1, rectangle GIFD")
    c.hatched((330, 440, 390, 495), RED, "\\", "copy 2, rectangle ABHG")
    c.hatched((410, 510, 510, 542), BLUE, "/", "copy 2, rectangle BCFE right of GH")
    c.absent((410, 510, 510, 542), RED, "copy 2, rectangle BCFE right of GH")
    c.hatched((330, 510, 390, 542), BLUE, "/", "copy 2, EBHI, where both rectangles lie")
    c.blank((0, 580, 1480, 900), "the surface below scene 2's copies")
    c.blank((560, 420, 1480, 570), "the surface right of scene 2's copies")


def check_figure2(c, ox, what):
    # Figure 2 at origin (ox, 350): A (ox+80, 122), C (ox+160, 310).
    ax, cx = ox + 80, ox + 160
    c.colour_near(ax, 216, BLUE, "%s: side AB" % what, r=2)
    c.colour_near(cx, 216, RED, "%s: side CD in red" % what, r=2)
    c.colour_near((ax + cx) // 2, 122, BLUE, "%s: side DA" % what, r=2)
    c.colour_near((ax + cx) // 2, 310, BLUE, "%s: side BC" % what, r=2)
    c.hatched((ax + 8, 135, cx - 8, 295), BLUE, "/", "%s: ABCD" % what)
    c.label((ax - 20, 100, ax - 4, 118), "%s: label A up-left" % what)
    c.label((cx + 4, 314, cx + 20, 332), "%s: label C down-right" % what)


def check_scene3(c):
    c.panel_text(HINT_BOX, False, "hint panel")
    check_figure2(c, 400, "ABCD")
    c.absent((60, 20, 300, 160), RED, "scene 0 is cleared")
    c.blank((0, 380, 1480, 900), "the surface below ABCD")
    c.blank((0, 0, 440, 370), "the surface left of ABCD")
    c.absent((0, 0, 1480, 900), GRAY, "no grid yet")


def off_grid_rows(points, oy, step):
    """Leaves out the points on horizontal grid lines of the system."""
    return [(x, y) for x, y in points if (oy - y) % (40 * step) != 0]


def grid_checks(c, ox, step, what):
    """Dotted grid from -0.5 to 6.5 around origin (ox, 350), lines every step."""
    # x = 0 is covered by the y axis.
    for k in range(1, 7):
        x = ox + 40 * k
        pts = off_grid_rows(column(x, 95, 115), 350, step)  # above the figure (y 122..310)
        if k % step == 0:
            c.dotted_line(pts, "%s: grid line x = %d" % (what, k))
        else:
            c.no_gray_line(pts, "%s: x = %d" % (what, k))
    for k in (5, 6):
        y = 350 - 40 * k
        pts = row(y, ox - 15, ox + 70)  # left of the figure (x from 2 on)
        pts = [p for p in pts if abs(p[0] - ox) > 2]  # not on the y axis
        if k % step == 0:
            c.dotted_line(pts, "%s: grid line y = %d" % (what, k))
        else:
            c.no_gray_line(pts, "%s: y = %d" % (what, k))
    c.absent((ox - 80, 90, ox - 25, 370), GRAY, "%s: grid starts at -0.5" % what)
    # Axes: black, solid, from -0.8 to 6.8.
    c.colour_near(ox + 180, 350, BLACK, "%s: x axis" % what)
    c.colour_near(ox + 260, 350, BLACK, "%s: x axis near its end" % what)
    c.colour_near(ox, 200, BLACK, "%s: y axis" % what)


def check_scene5(c):
    c.panel_text(HINT_BOX, True, "hint panel")
    for ox, step, n in ((150, 1, 1), (500, 2, 2), (850, 4, 3)):
        grid_checks(c, ox, step, "system %d" % n)
        check_figure2(c, ox, "system %d" % n)
    # Scene 4's ABCD (x 480..560) is gone: that area is grid only.
    c.absent((500, 130, 570, 300), BLUE, "scenes 3 and 4 are cleared")
    c.blank((0, 400, 1480, 900), "the surface below the systems")
    c.blank((1130, 0, 1480, 400), "the surface right of system 3")


def check_scene6(c):
    # System 1 (k = 1): red hatch over the left half of ABCD, x 230..270.
    c.hatched((236, 135, 264, 295), RED, "\\", "system 1, ABHG")
    c.hatched((236, 135, 264, 295), BLUE, "/", "system 1, ABCD under ABHG")
    c.absent((276, 135, 304, 295), RED, "system 1, right half of ABCD")
    # System 2 (k = 2): ABHG is ABCD itself.
    c.hatched((588, 135, 652, 295), RED, "\\", "system 2, ABHG = ABCD")
    c.absent((668, 135, 720, 295), RED, "system 2, right of CD")
    # System 3 (k = 4): ABHG reaches beyond CD to x 1090.
    c.hatched((938, 135, 1002, 295), RED, "\\", "system 3, ABHG inside ABCD")
    c.hatched((1018, 135, 1082, 295), RED, "\\", "system 3, ABHG beyond CD")
    c.absent((1018, 135, 1082, 295), BLUE, "system 3, beyond CD")
    c.colour_near(1090, 216, RED, "system 3, side GH", r=2)
    # Labels G and H.
    c.label((1075, 95, 1105, 118), "system 3, label G centred above")
    c.label((1075, 314, 1105, 335), "system 3, label H centred below")
    grid_checks(c, 150, 1, "system 1")


def check_figure3(c, ox, what):
    # Figure 3 at origin (ox, 450): A (ox+80, 198), C (ox+200, 370).
    ax, cx = ox + 80, ox + 200
    c.colour_near(ax, 284, BLACK, "%s: side AB" % what, r=2)
    c.colour_near((ax + cx) // 2, 198, BLACK, "%s: side DA" % what, r=2)
    c.colour_near((ax + cx) // 2, 370, BLUE, "%s: side BC in blue" % what, r=2)
    c.colour_near(cx, 284, RED, "%s: side CD in red" % what, r=2)
    c.colour_near((ax + cx) // 2, 284, BLACK, "%s: diagonal BD" % what, r=2)
    c.label((ax - 22, 176, ax - 4, 196), "%s: label A up-left" % what)
    c.label((cx + 4, 372, cx + 22, 394), "%s: label C down-right" % what)


def grid3_checks(c, ox, step, what):
    for k in range(1, 10):
        x = ox + 40 * k
        pts = off_grid_rows(column(x, 75, 180), 450, step)  # above the figure (y 198..370)
        if k % step == 0:
            c.dotted_line(pts, "%s: grid line x = %d" % (what, k))
        else:
            c.no_gray_line(pts, "%s: x = %d" % (what, k))
    c.absent((ox - 80, 70, ox - 25, 470), GRAY, "%s: grid starts at -0.5" % what)
    c.colour_near(ox + 300, 450, BLACK, "%s: x axis" % what)
    c.colour_near(ox, 120, BLACK, "%s: y axis" % what)


def check_scene7(c):
    c.panel_text(HINT_BOX, False, "hint panel")
    for ox, step, n in ((150, 2, 1), (650, 4, 2)):
        grid3_checks(c, ox, step, "system %d" % n)
        check_figure3(c, ox, "system %d" % n)
        c.absent((ox + 90, 210, ox + 190, 360), RED, "system %d: no hatch yet" % n)
        c.absent((ox + 90, 210, ox + 190, 360), BLUE, "system %d: no hatch yet" % n)
    c.blank((1060, 0, 1480, 900), "scene 6's system 3 is cleared")
    c.blank((0, 500, 1480, 900), "the surface below the systems")


def check_scene8(c):
    # System 1: ABHG with G (310, 198), H (310, 370) inside ABCD.
    c.hatched((238, 206, 302, 362), RED, "\\", "system 1, ABHG")
    c.absent((318, 206, 342, 362), RED, "system 1, right of GH")
    c.colour_near(310, 284, RED, "system 1, side GH", r=2)
    c.label((300, 172, 320, 194), "system 1, label G above")
    c.label((300, 374, 320, 396), "system 1, label H below")
    # System 2: ABHG reaches x 890, beyond CD at 850.
    c.hatched((738, 206, 842, 362), RED, "\\", "system 2, ABHG inside ABCD")
    c.hatched((858, 206, 882, 362), RED, "\\", "system 2, ABHG beyond CD")
    c.colour_near(870, 198, RED, "system 2, AG prolonged beyond D", r=2)
    c.colour_near(890, 284, RED, "system 2, side GH", r=2)
    c.colour_near(790, 370, BLUE, "system 2, BC redrawn in blue", r=2)
    c.label((893, 188, 915, 208), "system 2, label G right")
    c.label((893, 360, 915, 380), "system 2, label H right")
    c.absent((898, 206, 940, 362), RED, "system 2, right of GH")


def check_scene9(c):
    # System 1: BCQP with P (230, 255), Q (350, 255), inside ABCD.
    c.hatched((238, 263, 342, 362), BLUE, "/", "system 1, BCQP")
    c.absent((238, 206, 342, 247), BLUE, "system 1, ABCD above PQ")
    c.hatched((238, 206, 302, 247), RED, "\\", "system 1, ABHG above PQ")
    c.colour_near(290, 255, BLUE, "system 1, side QP", r=2)
    c.label((208, 243, 227, 267), "system 1, label P left")
    c.label((353, 243, 372, 267), "system 1, label Q right")
    c.absent((738, 206, 842, 362), BLUE, "system 2, no BCQP yet")


def check_scene10(c):
    # System 2: I (890, 141), P (730, 141), Q (850, 141).
    c.colour_near(870, 141, BLACK, "system 2, line IQ", r=2)
    c.colour_near(870, 170, BLACK, "system 2, diagonal prolonged from D to I", r=2)
    c.colour_near(890, 170, BLACK, "system 2, HG prolonged from G to I", r=2)
    c.colour_near(790, 141, BLUE, "system 2, side QP", r=2)
    c.colour_near(730, 170, BLUE, "system 2, side PA", r=2)
    c.hatched((738, 149, 842, 190), BLUE, "/", "system 2, BCQP above AD")
    c.hatched((738, 206, 842, 362), BLUE, "/", "system 2, BCQP inside ABCD")
    c.hatched((738, 206, 842, 362), RED, "\\", "system 2, ABHG stays")
    c.label((720, 112, 740, 138), "system 2, label P above")
    c.label((840, 112, 860, 138), "system 2, label Q above")
    c.absent((898, 80, 940, 130), BLACK, "system 2, right of I")
    c.absent((898, 80, 940, 130), BLUE, "system 2, right of I")
    c.hatched((238, 263, 342, 362), BLUE, "/", "system 1, BCQP stays")


# --------------------------------------------------------------------------


def check_layout(c, session, wid):
    title = session.xdotool("getwindowname", wid).strip()
    if title != WINDOW_TITLE:
        c.fail("window title %r, expected %r" % (title, WINDOW_TITLE))
    sw, sh = session.screen
    if session.wm_name:
        # Maximised below the caption bar: the whole width, down to the foot.
        x0, y0, x1, y1 = session.client
        if (x0, x1, y1) != (0, sw, sh) or not 0 < y0 < 60:
            c.fail("the maximised window's client area is %s on a %dx%d screen" % (session.client, sw, sh))
    else:
        geo = session.xdotool("getwindowgeometry", wid)
        if "Position: 0,0" not in geo or "Geometry: %dx%d" % (sw, sh) not in geo:
            c.fail("the window does not fill the screen:\n" + geo)
    img = c.img
    bg = img.getpixel((COLUMN_X0 + 59, 200))

    def bbox(box):
        x0, y0, x1, y1 = box
        xs, ys = [], []
        for y in range(y0, y1):
            for x in range(x0, x1):
                if img.getpixel((x, y)) != bg:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    for name, rect, search in (("次へ", NEXT_RECT, (COLUMN_X0 + 2, 200, CLIENT_W - 2, 400)),
                               ("終了", CLOSE_RECT, (COLUMN_X0 + 2, CLIENT_H - 100, CLIENT_W - 2, CLIENT_H - 2))):
        got = bbox(search)
        if got is None or any(abs(a - b) > 1 for a, b in zip(got, rect)):
            c.fail("button %s drawn at %s, expected %s" % (name, got, rect))


def restore_and_maximise(session, wid, maximised, record):
    """Double-clicks on the caption bar restore the window to its design
    size, where the picture is shown scaled down, and maximise it again,
    where it is shown as it was: nothing is redrawn and no pixel is lost."""
    client = session.client

    def double_click_caption(rect):
        # The caption bar lies just above the client area.
        x, y = rect[0] + 200, max(rect[1] - 8, 1)
        session.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")

    def wait_for_client(good, what):
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            session.check_alive()
            rect = session.client_rect(wid)
            if good(rect):
                return rect
            if time.monotonic() > deadline:
                raise TestFailure("%s: the client area stayed %s" % (what, rect))
            time.sleep(0.1)

    double_click_caption(client)
    session.client = None
    restored = wait_for_client(lambda r: r[2] - r[0] < client[2] - client[0], "restore")
    time.sleep(0.5)
    img = session.capture().crop(restored)
    img.save(os.path.join(session.outdir, "restored.png"))
    w, h = restored[2] - restored[0], restored[3] - restored[1]
    log("%-28s client %dx%d" % ("restored", w, h))
    if (w, h) != (737, 427):
        raise TestFailure("restored, the client area is %dx%d, not the design size 737x427" % (w, h))
    # Restored, the client area is too small for the picture, which is shown
    # scaled down: the surface is not blank.
    surface = img.crop((SURFACE_X0, SURFACE_Y0, w - COLUMN_WIDTH - 1, h - 1))
    if {c for _, c in surface.getcolors(1 << 20)} <= {WHITE}:
        raise TestFailure("restored, the surface shows nothing")

    double_click_caption(restored)
    wait_for_client(lambda r: r == client, "maximise again")
    session.client = client
    img = settle(session, session.capture(), (0, 0) + maximised.size, time.monotonic() + STEP_TIMEOUT)

    def same_picture(c):
        if region_bytes(c.img, SURFACE_BOX) != region_bytes(maximised, SURFACE_BOX):
            c.fail("maximised again, the surface differs from before it was restored")
    record("scene-02-maximised-again", img, check_scene2, same_picture)


def tools_present(tools, packages):
    """True when the tools (and PIL) are there; ./test.sh installs them, so a
    missing one is a broken install step and is reported as a failure."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if Image is None:
        missing.append("PIL")
    if missing:
        print("FAIL: missing %s (Debian packages %s)" % (", ".join(missing), packages))
    return not missing


def fresh_screenshot_folder(outdir):
    """Makes the folder, without the screenshots and logs of an earlier run."""
    os.makedirs(outdir, exist_ok=True)
    for name in os.listdir(outdir):
        if name.endswith(".png") or name.endswith(".log"):
            os.remove(os.path.join(outdir, name))


def report(failures, output, where):
    """Prints how an end-to-end run went, with what the program wrote, and
    returns its exit code."""
    if failures:
        print("\nFAILED (%d):" % len(failures))
        for f in failures:
            print("  " + f)
        if output:
            print("\nmordune output:\n" + output)
        print("\n" + where)
        return 1
    if output:
        print("mordune wrote:\n" + output)
    print("all checks passed; " + where)
    return 0


def main():
    args = sys.argv[1:]
    options = {}
    while len(args) > 2 and args[-2] in ("--wm", "--screen"):
        options[args[-2]] = args[-1]
        del args[-2:]
    if len(args) != 3:
        print(__doc__)
        return 2
    program = os.path.abspath(args[0])
    outdir = os.path.abspath(args[1])
    wm = options.get("--wm")
    screen = tuple(int(v) for v in options.get("--screen", "%dx%d" % (SCREEN_W, SCREEN_H)).split("x"))
    tools = ("Xvfb", "xdotool", "import", "xwininfo", "xprop") + ((wm,) if wm else ())
    if not tools_present(tools, "xvfb, xdotool, imagemagick, x11-utils, python3-pil" + (", " + wm if wm else "")):
        return 1
    # lesson_steps reads pictures with PIL, which is there now.
    from lesson_steps import step_count
    steps = step_count(args[2])
    fresh_screenshot_folder(outdir)

    failures = []
    session = Session(program, outdir, screen=screen, wm=wm)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    def record(name, img, checker=None, extra=None):
        img.save(os.path.join(outdir, name + ".png"))
        c = Checks(name, img)
        c.surface_colours_only()
        if checker:
            checker(c)
        if extra:
            extra(c)
        c.hatch_anchoring()
        windows = session.program_windows()
        if len(windows) != 1:
            c.fail("the program shows %d windows (an error box?)" % len(windows))
        failures.extend(c.failures)
        log("%-28s %s" % (name, "ok" if not c.failures else "%d failed checks" % len(c.failures)))
        return img

    click = session.click

    try:
        session.start_xvfb()
        if wm:
            session.start_wm()
        session.start_app()
        wid, img = wait_for_start(session)
        record("scene-00", img, check_scene0, lambda c: check_layout(c, session, wid))

        # A check for each scene after scene 0; then the closing step.
        checkers = [check_scene1, check_scene2, check_scene3, None, check_scene5,
                    check_scene6, check_scene7, check_scene8, check_scene9, check_scene10]
        closing = len(checkers) + 1
        if closing != steps - 1:
            raise TestFailure("the test checks %d scenes, the program's script has %d" % (closing, steps - 1))
        shots = {0: img}
        for n, checker in enumerate(checkers, start=1):
            click(*NEXT_CLICK)
            img = wait_for_change(session, img, "click %d" % n)
            extra = None
            if n == 4:
                def extra(c, prev=shots[3]):
                    if region_bytes(c.img, SURFACE_BOX) != region_bytes(prev, SURFACE_BOX):
                        c.fail("scene 4 must redraw exactly scene 3's picture")
                    if region_bytes(c.img, TOI_BOX) != region_bytes(prev, TOI_BOX):
                        c.fail("the question panel must keep the problem")
                    c.panel_text(HINT_BOX, True, "hint panel")
            shots[n] = record("scene-%02d" % n, img, checker, extra)

        # The closing step changes only the hint panel.
        click(*NEXT_CLICK)
        img = wait_for_change(session, img, "click %d" % closing)

        def check_closing(c, prev=shots[closing - 1]):
            if region_bytes(c.img, SURFACE_BOX) != region_bytes(prev, SURFACE_BOX):
                c.fail("the closing step must leave scene 10's drawing")
            if region_bytes(c.img, TOI_BOX) != region_bytes(prev, TOI_BOX):
                c.fail("the closing step must leave the question panel")
            if region_bytes(c.img, HINT_BOX) == region_bytes(prev, HINT_BOX):
                c.fail("the closing step must show its text in the hint panel")
        record("scene-%02d-closing" % closing, img, check_scene10, check_closing)

        # The next click starts the lesson again on a cleared surface.
        click(*NEXT_CLICK)
        img = wait_for_change(session, img, "click %d" % steps)
        record("scene-00-again", img, check_scene0,
               lambda c: c.absent((0, 0, 1480, 900), GRAY, "the grids are cleared"))

        # Keys: the click left the focus on "次へ"; Enter presses it.
        session.xdotool("key", "Return")
        img = wait_for_change(session, img, "Enter")
        record("scene-01-enter", img, check_scene1)

        # Space must not press the button. A short look shows no change;
        # then Tab (which keeps the focus on the only tab stop) and Enter
        # serve as a barrier: the keys arrive in order, so if Space had
        # advanced, Enter would now show scene 3, and if Tab had taken the
        # focus away, Enter would show nothing.
        before_space = img
        session.xdotool("key", "space")
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            img = session.capture()
            if region_bytes(img, LESSON_BOX) != region_bytes(before_space, LESSON_BOX):
                break

        def unchanged(c):
            if region_bytes(c.img, LESSON_BOX) != region_bytes(before_space, LESSON_BOX):
                c.fail("Space changed the window")
        record("scene-01-after-space", img, None, unchanged)
        session.xdotool("key", "Tab")
        session.xdotool("key", "Return")
        img = wait_for_change(session, before_space, "Enter after Space and Tab")
        record("scene-02-enter", img, check_scene2)
        if wm:
            restore_and_maximise(session, wid, img, record)

        # "終了" ends the program with exit code 0.
        click(*CLOSE_CLICK)
        try:
            rc = session.app.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            session.capture().save(os.path.join(outdir, "close-timeout.png"))
            raise TestFailure("the program did not end within %d s after a click on 終了" % STEP_TIMEOUT)
        if rc != 0:
            failures.append("the program ended with exit code %d after 終了" % rc)
        else:
            log("%-28s ok" % "終了: exit code 0")
    except TestFailure as e:
        failures.append(str(e))
    finally:
        session.stop()

    return report(failures, session.app_output().strip(), "screenshots in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
