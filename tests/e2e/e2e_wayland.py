#!/usr/bin/python3
"""The program on a Wayland desktop: Debian's weston compositor, headless.

Starts weston with its headless backend and its desktop shell (a panel at
the top, windows with the program's own caption bar), runs the program on it
with Qt's Wayland platform, and takes screenshots with weston-screenshooter.
The compositor decides the size of the maximised window in its first
configure; the surface must be made at that size. The test finds the client
area from scene 0's corner A, checks that the surface fills its panel up to
the column's bevel and down to the panel's foot, that the column takes the
window's whole right edge, and runs e2e_test.py's checks of scene 0 relative
to the client area. The headless compositor has no input devices, so the
run checks the start only.

With --scale K the compositor's screen has K device pixels per pixel
(weston's output scale, a whole number), and the program paints its figure
at that scale: scene 0's figures, from corner A on, are the picture of
mordune --export-steps DIR --scale K pixel for pixel, in the figure's exact
colours. (The client area's checks above are left to the run at scale 1.)

Usage: e2e_wayland.py PATH/TO/mordune OUTPUT_DIR [--scale K]
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import e2e_test as e2e
from e2e_screens import export_pictures
from e2e_test import TestFailure, log

SCREEN_W, SCREEN_H = 1600, 1000
SOCKET = "mordune-e2e"
BEVEL_DARK = (160, 160, 160)
PANEL = (240, 240, 240)
# The caption bar and frame the program draws around its client area on
# Wayland stay this close to the screen's edges when it is maximised.
FRAME_MAX = 8
# The desktop shell's panel across the top of the screen.
PANEL_HEIGHT = 32


class Compositor:
    """Owns weston and the program; always ends both."""

    def __init__(self, program, outdir, scale=1):
        self.program = program
        self.outdir = outdir
        self.scale = scale
        self.runtime_dir = tempfile.mkdtemp(prefix="mordune-wayland-")
        os.chmod(self.runtime_dir, 0o700)
        self.shots = os.path.join(self.runtime_dir, "shots")
        os.mkdir(self.shots)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XAUTHORITY")}
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.env = env
        self.weston = None
        self.app = None
        self.logs = []

    def _log(self, name):
        f = open(os.path.join(self.outdir, name), "wb")
        self.logs.append(f)
        return f

    def start(self):
        # The pixman renderer draws into memory, so that screenshots show
        # the picture; --debug lets weston-screenshooter take them.
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--shell=desktop-shell.so",
             "--width=%d" % SCREEN_W, "--height=%d" % SCREEN_H, "--socket=" + SOCKET,
             "--scale=%d" % self.scale, "--idle-time=0", "--debug"],
            env=self.env, stdout=self._log("weston.log"), stderr=subprocess.STDOUT,
            preexec_fn=e2e.die_with_parent)
        deadline = time.monotonic() + e2e.START_TIMEOUT
        while not os.path.exists(os.path.join(self.runtime_dir, SOCKET)):
            if self.weston.poll() is not None:
                raise TestFailure("weston exited with code %d (see weston.log)" % self.weston.returncode)
            if time.monotonic() > deadline:
                raise TestFailure("weston did not open its socket within %d s" % e2e.START_TIMEOUT)
            time.sleep(0.1)
        self.env["WAYLAND_DISPLAY"] = SOCKET
        self.wait_for_panel(deadline)
        log("weston running, its panel drawn")
        app_env = dict(self.env, QT_QPA_PLATFORM="wayland")
        self.app = subprocess.Popen([self.program], env=app_env, stdout=self._log("mordune.log"),
                                    stderr=subprocess.STDOUT, preexec_fn=e2e.die_with_parent)

    def wait_for_panel(self, deadline):
        """A desktop's panel is up before any program starts; until the
        shell has drawn it, the compositor maximises windows over the whole
        screen and shrinks them a moment later."""
        prev = None
        while True:
            strip = self.capture().crop((0, 0, SCREEN_W, PANEL_HEIGHT)).tobytes()
            if strip == prev and len(set(strip[i:i + 3] for i in range(0, len(strip), 3))) > 1:
                return
            if time.monotonic() > deadline:
                raise TestFailure("weston's desktop shell drew no panel within %d s" % e2e.START_TIMEOUT)
            prev = strip
            time.sleep(0.2)

    def check_alive(self):
        if self.app.poll() is not None:
            raise TestFailure("mordune exited early with code %d; its output:\n%s"
                              % (self.app.returncode, self.app_output()))

    def app_output(self):
        return e2e.program_output(self.outdir)

    def capture(self):
        for old in glob.glob(os.path.join(self.shots, "*.png")):
            os.remove(old)
        try:
            res = subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.shots,
                                 capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            raise TestFailure("weston-screenshooter did not finish within 20 s")
        shots = glob.glob(os.path.join(self.shots, "*.png"))
        if res.returncode != 0 or not shots:
            raise TestFailure("weston-screenshooter failed: %s" % res.stderr.decode(errors="replace"))
        img = e2e.Image.open(shots[0]).convert("RGB")
        img.load()
        return img

    def stop(self):
        e2e.stop_processes(self.app, self.weston)
        for f in self.logs:
            f.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


def corner_a(img):
    """The screen position of scene 0's corner A: the first red pixel in
    reading order, as nothing red lies above or left of the outline ABHG."""
    width = img.width
    for i, c in enumerate(img.getdata()):
        if c == e2e.RED:
            return i % width, i // width
    return None


def wait_for_scene0(session):
    deadline = time.monotonic() + e2e.START_TIMEOUT
    prev = None
    while True:
        session.check_alive()
        img = session.capture()
        if corner_a(img) and prev is not None and img.tobytes() == prev.tobytes():
            return img
        if time.monotonic() > deadline:
            img.save(os.path.join(session.outdir, "startup-timeout.png"))
            raise TestFailure("scene 0 was not drawn and settled within %d s" % e2e.START_TIMEOUT)
        prev = img if corner_a(img) else None
        time.sleep(0.2)


def bevel_after_white(img, start, step, where, failures):
    """Walks from start over white pixels; the first other pixel must be the
    panel's dark bevel. Returns where the walk stopped."""
    x, y = start
    while x < img.width - 1 and y < img.height - 1 and img.getpixel((x, y)) == e2e.WHITE:
        x, y = x + step[0], y + step[1]
    if img.getpixel((x, y)) != BEVEL_DARK:
        failures.append("%s the surface, at screen (%d, %d), the panel shows %s, not its bevel: "
                        "the picture does not fill its panel" % (where, x, y, img.getpixel((x, y))))
    return x, y


def client_area(img, failures):
    """The client area (left, top, right, bottom) found from corner A and
    the bevels of the surface's panel and the column."""
    ax, ay = corner_a(img)
    left, top = ax - 70 - e2e.SURFACE_X0, ay - 30 - e2e.SURFACE_Y0
    if not (0 <= left <= FRAME_MAX and 0 <= top < SCREEN_H // 4):
        failures.append("scene 0's corner A is at screen (%d, %d): the figure is not where it belongs "
                        "in a maximised window" % (ax, ay))
        return None
    # Below and right of scene 0's figure the surface is white up to the
    # bevel of its panel; a band of the panel's colour there would mean a
    # bitmap made at a smaller, passing size.
    x, _ = bevel_after_white(img, (left + e2e.SURFACE_X0, top + 600), (1, 0), "right of", failures)
    right = x + 1 + e2e.COLUMN_WIDTH
    _, y = bevel_after_white(img, (left + 700, top + e2e.SURFACE_Y0), (0, 1), "below", failures)
    bottom = y + 1
    # The column's own right bevel is the client area's last column.
    if right > img.width or img.getpixel((right - 1, top + 200)) != BEVEL_DARK:
        failures.append("the column does not end at screen x %d with its bevel" % (right - 1))
    if not (0 <= left <= FRAME_MAX and SCREEN_W - FRAME_MAX <= right <= SCREEN_W
            and SCREEN_H - FRAME_MAX <= bottom <= SCREEN_H):
        failures.append("the client area %s does not fill the %dx%d screen below the panel: "
                        "the window is not maximised" % ((left, top, right, bottom), SCREEN_W, SCREEN_H))
        return None
    return left, top, right, bottom


def check_client_area_and_scene0(img, outdir, failures):
    """The client area fills the screen below the panel, and scene 0's
    figures are where e2e_test.py's checks look for them."""
    client = client_area(img, failures)
    log("client area %s" % (client,))
    if client is None:
        raise TestFailure("no scene checks: the client area was not found")
    e2e.use_client_size(client[2] - client[0], client[3] - client[1])
    shot = img.crop(client)
    shot.save(os.path.join(outdir, "scene-00.png"))
    c = e2e.Checks("scene-00", shot)
    c.surface_colours_only()
    e2e.check_scene0(c)
    c.hatch_anchoring()
    failures.extend(c.failures)
    log("%-28s %s" % ("scene-00", "ok" if not c.failures else "%d failed checks" % len(c.failures)))


# The extent of every figure of the script on the surface, at scale 1
# (lesson/figure_extent.h).
FIGURE_EXTENT = (1124, 574)


def check_painted_at_scale(img, program, outdir, k, failures):
    """Scene 0 on a screen of k device pixels per pixel is the picture of
    --export-steps --scale k, placed by corner A."""
    folder = export_pictures(program, outdir, k)
    with e2e.Image.open(os.path.join(folder, "pass1-step00.png")) as picture:
        picture = picture.convert("RGB")
    (sx, sy), (px, py) = corner_a(img), corner_a(picture)
    x0, y0 = sx - px, sy - py
    w, h = k * FIGURE_EXTENT[0], k * FIGURE_EXTENT[1]
    shown = img.crop((x0, y0, x0 + w, y0 + h))
    log("scene 0's figures at scale %d from screen (%d, %d) on" % (k, x0, y0))
    extra = sorted({c for _, c in shown.getcolors(1 << 22)} - e2e.SURFACE_COLOURS)
    if extra:
        failures.append("the figures show colours that are no pen, brush or font colour, e.g. %s: "
                        "they are resampled" % extra[:4])
    if shown.tobytes() != picture.crop((0, 0, w, h)).tobytes():
        failures.append("scene 0's figures are not the picture of --export-steps --scale %d" % k)


def main():
    args = sys.argv[1:]
    scale = 1
    if len(args) == 4 and args[2] == "--scale" and args[3].isdigit() and int(args[3]) >= 1:
        scale = int(args[3])
        args = args[:2]
    if len(args) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(args[0])
    outdir = os.path.abspath(args[1])
    if not e2e.tools_present(("weston", "weston-screenshooter"), "weston, qt6-wayland, python3-pil"):
        return 1
    e2e.fresh_screenshot_folder(outdir)
    failures = []
    session = Compositor(program, outdir, scale)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        session.start()
        img = wait_for_scene0(session)
        img.save(os.path.join(outdir, "screen-scene-00.png"))
        if scale > 1:
            check_painted_at_scale(img, program, outdir, scale, failures)
        else:
            check_client_area_and_scene0(img, outdir, failures)
    except TestFailure as e:
        failures.append(str(e))
    finally:
        session.stop()
    return e2e.report(failures, session.app_output().strip(), "screenshots in " + outdir)


if __name__ == "__main__":
    sys.exit(main())
