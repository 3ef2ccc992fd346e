#!/usr/bin/python3
"""End-to-end test of mordune.exe under Wine, against the Linux program.

Runs the program in the shared Wine prefix, in Wine's virtual desktop on a
private Xvfb of 1600 x 1000 pixels, and plays both passes of the lesson with
real clicks on 次へ and Enter presses (xdotool). The program's windows are
read as the system sees them (window_list.exe, in the same desktop): the
title, the maximised window's client area, the panels' texts, which are what
screen readers read, the focus, and every control's place, checked relative
to the client area. After every step the surface on the screen must equal
the Linux program's picture of the same step (mordune --export-steps)
pixel for pixel, labels included: both draw them in the face the program
carries. Then Tab, Space, a letter and Alt+Left
and a Ctrl-drag on the surface change nothing and show no error, and 終了
ends the program with exit code 0. Last, the program's --export-steps must
write the same pictures as the Linux program's, and with --scale 2 the
same pictures as the Linux program's at that scale, twice the size.
Screenshots stay in OUT_DIR.

Usage: wine_e2e_test.py PREFIX MORDUNE_EXE WINDOW_LIST_EXE LINUX_PROGRAM LESSON_TEXTS_H LESSON_STEPS_JSON
       OUT_DIR
"""

import io
import json
import os
import subprocess
import sys
import time

from PIL import Image

from wine import WineError, Xvfb, die_with_parent, report, wine64, wine_env, wineserver_end

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import (LESSON_COLOURS, STEP_TEXTS, compare, figure_fit, lesson_texts, step_count,  # noqa: E402,F401
                          step_extents, step_titles)

SCREEN = (1600, 1000)
# Device pixels per model pixel: 1 at 96 dpi.
UNIT = 1
TITLE = "「Kelvaro」プログラムのための予備知識"
COLUMN_WIDTH = 109
STEP_TIMEOUT = 30.0


def windows_path(path):
    """A Linux path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Lesson:
    """The program under Wine on its Xvfb; always ended by stop()."""

    def __init__(self, prefix, exe, window_list, out_dir, japanese=True, args=()):
        self.prefix = prefix
        wineserver_end(prefix)
        self.window_list = window_list
        self.out_dir = out_dir
        self.xvfb = Xvfb(SCREEN[0], SCREEN[1], os.path.join(out_dir, "xvfb.log"))
        # A Japanese Windows unless asked otherwise: the lesson speaks the
        # display language.
        self.env = wine_env(prefix, self.xvfb.display, japanese)
        self.log = open(os.path.join(out_dir, "mordune.log"), "wb")
        self.app = subprocess.Popen([wine64(), exe, *args], env=self.env, stdout=self.log, stderr=subprocess.STDOUT,
                                    preexec_fn=die_with_parent)
        # Wine shows the window as an X window too; until then, the
        # desktop is still being made, and other programs wait for it.
        deadline = time.monotonic() + STEP_TIMEOUT
        while not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kelvaro"], env=self.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.strip():
            self.check_alive()
            if time.monotonic() > deadline:
                raise WineError("no window of the program appeared within %d s" % STEP_TIMEOUT)
            time.sleep(0.2)

    def stop(self):
        wineserver_end(self.prefix)
        if self.app.poll() is None:
            self.app.kill()
        self.app.wait(timeout=10)
        self.log.close()
        self.xvfb.stop()

    def check_alive(self):
        if self.app.poll() is not None:
            raise WineError("mordune.exe ended early with exit code %d" % self.app.returncode)

    def forms(self, window_class="MorduneForm"):
        """The program's forms as window_list.exe lists them, each with its
        child windows under "children"."""
        res = subprocess.run([wine64(), self.window_list, window_class], env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, timeout=60)
        forms = []
        for line in res.stdout.decode("utf-8", errors="replace").splitlines():
            if not line.startswith("{"):
                continue
            entry = json.loads(line)
            if entry["kind"] == "form":
                entry["children"] = []
                forms.append(entry)
            elif forms:
                forms[-1]["children"].append(entry)
        return forms

    def form(self):
        forms = self.forms()
        return forms[0] if forms else None

    def capture(self):
        res = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if res.returncode != 0 or not res.stdout:
            raise WineError("import failed: " + res.stderr.decode(errors="replace"))
        return Image.open(io.BytesIO(res.stdout)).convert("RGB")

    def xdotool(self, *args):
        res = subprocess.run(["xdotool"] + list(args), env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, timeout=30)
        if res.returncode != 0:
            raise WineError("xdotool %s failed: %s" % (" ".join(args), res.stderr.decode(errors="replace")))


def child(form, window_class, text=None, top=None):
    for c in form["children"]:
        if c["class"] == window_class and (text is None or c["text"] == text) and (top is None or c["rect"][1] == top):
            return c
    return None


def text_panels(form):
    """The question panel, at the top of the surface's panel, and the hint
    panel right below it (41 pixels high each in the designed layout,
    grown to their captions on a small screen), each or None."""
    question = child(form, "MordunePanel", top=UNIT)
    hint = None
    if question:
        hint = next((c for c in form["children"] if c["class"] == "MordunePanel" and
                     c["rect"][:2] == [question["rect"][0], question["rect"][3]]), None)
    return question, hint


def panel_texts(form):
    """The question and hint panels' texts."""
    return tuple(panel["text"] if panel else None for panel in text_panels(form))


def check_layout(form, img, title, failures):
    x0, y0, x1, y1 = form["client"]
    w, h = x1 - x0, y1 - y0
    column = w - COLUMN_WIDTH
    expect = [
        ("title", form["text"], TITLE),
        ("maximised", form["zoomed"], True),
        # The whole width, down to the foot, below Wine's caption bar.
        ("client area", (x0, x1, y1, 0 < y0 < 60), (0, SCREEN[0], SCREEN[1], True)),
        ("次へ", (child(form, "Button", "次へ") or {}).get("rect"), [column + 24, 288, column + 99, 313]),
        ("question panel", (child(form, "MordunePanel", top=1) or {}).get("rect"), [1, 1, column - 1, 42]),
        ("hint panel", (child(form, "MordunePanel", top=42) or {}).get("rect"), [1, 42, column - 1, 83]),
        ("surface fills its panel", (child(form, "MorduneImage") or {}).get("rect"), [1, 83, column - 1, h - 1]),
        ("focus on 次へ", form["focus"], "次へ"),
        # What a screen reader reads for the surface: its figure's title.
        ("the surface's name", (child(form, "MorduneImage") or {}).get("text"), title),
    ]
    quit_button = child(form, "Button", "終了")
    expect.append(("終了 in the column's foot", bool(quit_button) and quit_button["rect"][3] <= h and
                   quit_button["rect"][1] >= h - 50 and quit_button["rect"][0] >= column, True))
    for name, got, want in expect:
        if got != want:
            failures.append("layout %s: %r, expected %r" % (name, got, want))
    # The surface was made at the window's final size: its bitmap reaches
    # the panel's far corner, which shows no panel colour.
    corner = img.getpixel((x0 + column - 2, y0 + h - 2))
    if corner not in LESSON_COLOURS:
        failures.append("the surface's far corner shows %s: the bitmap was made at a smaller size" % (corner,))
    hidden = [c["class"] for c in form["children"] if c["class"] in ("ScrollBar", "msctls_trackbar32") and c["visible"]]
    if hidden:
        failures.append("hidden bars are shown: %s" % hidden)


def surface(form, img):
    x0, y0 = form["client"][:2]
    left, top, right, bottom = child(form, "MorduneImage")["rect"]
    return img.crop((x0 + left, y0 + top, x0 + right, y0 + bottom))


def wait_for_step(lesson, want, what):
    """Waits until the panels show the step's texts and the surface has
    settled; returns the form and the screenshot."""
    deadline = time.monotonic() + STEP_TIMEOUT
    form = None
    while True:
        lesson.check_alive()
        form = lesson.form()
        if form and form["visible"] and child(form, "MorduneImage") and panel_texts(form) == want:
            break
        if time.monotonic() > deadline:
            raise WineError("%s: the panels show %r, expected %r" % (what, form and panel_texts(form), want))
        time.sleep(0.2)
    prev = surface(form, lesson.capture())
    while True:
        time.sleep(0.2)
        img = lesson.capture()
        cur = surface(form, img)
        if cur.tobytes() == prev.tobytes():
            return form, img
        if time.monotonic() > deadline:
            raise WineError("%s: the surface did not settle" % what)
        prev = cur


def play(lesson, texts, titles, steps, desktop_dir, failures):
    form, img = wait_for_step(lesson, tuple(texts.get(n, "") for n in STEP_TEXTS[0]), "start")
    check_layout(form, img, titles[0], failures)
    x0, y0 = form["client"][:2]
    next_button = child(form, "Button", "次へ")["rect"]
    next_click = (x0 + (next_button[0] + next_button[2]) // 2, y0 + (next_button[1] + next_button[3]) // 2)
    for pass_number in (1, 2):
        for step in range(steps):
            name = "pass%d-step%02d" % (pass_number, step)
            if pass_number > 1 or step > 0:
                if step % 2:
                    lesson.xdotool("mousemove", str(next_click[0]), str(next_click[1]), "click", "1")
                else:
                    lesson.xdotool("key", "Return")
                form, img = wait_for_step(lesson, tuple(texts.get(n, "") for n in STEP_TEXTS[step]), name)
            shown = surface(form, img)
            desktop = Image.open(os.path.join(desktop_dir, name + ".png")).convert("RGB")
            # The picture where both show it: the Windows client area is
            # lower by Wine's caption bar.
            size = (min(shown.width, desktop.width), min(shown.height, desktop.height))
            compare(shown.crop((0, 0) + size), desktop.crop((0, 0) + size), [], name, failures)
            if form["focus"] != "次へ":
                failures.append("%s: the focus is on %r" % (name, form["focus"]))
            figure = (child(form, "MorduneImage") or {}).get("text")
            if figure != titles[step]:
                failures.append("%s: the surface is named %r, not its figure's title %r" % (name, figure, titles[step]))
            if step in (0, 6, 10):
                img.save(os.path.join(lesson.out_dir, name + ".png"))
            print("%s checked" % name, flush=True)
    return form, img


def check_keys(lesson, form, img, failures):
    """At the closing text, Page Up goes back to the last scene and Page
    Down plays the closing text again, as it was; Tab keeps the focus on
    次へ, Space and letters do nothing, Alt+Left and a Ctrl-drag on the
    surface move the view without redrawing; no error is shown."""
    before_texts, before = panel_texts(form), surface(form, img)
    for key in ("Prior", "Next", "Tab", "space", "a", "alt+Left"):
        lesson.xdotool("key", key)
    x0, y0 = form["client"][:2]
    x, y = x0 + 400, y0 + 400
    lesson.xdotool("keydown", "ctrl", "mousemove", str(x), str(y), "mousedown", "1", "mousemove", str(x + 40),
                   str(y), "mousemove", str(x + 40), str(y - 40), "mouseup", "1", "keyup", "ctrl")
    time.sleep(1.0)
    lesson.check_alive()
    form, img = lesson.form(), lesson.capture()
    if panel_texts(form) != before_texts or surface(form, img).tobytes() != before.tobytes():
        failures.append("keys or a Ctrl-drag changed the lesson")
        img.save(os.path.join(lesson.out_dir, "after-keys.png"))
    if form["focus"] != "次へ":
        failures.append("after the keys the focus is on %r" % form["focus"])
    dialogs = lesson.forms("#32770")
    if dialogs:
        failures.append("an error box was shown: %r" % [c["text"] for d in dialogs for c in d["children"]])
    return form


# The scales the exports are checked at: the lesson's own pixels (the
# default, without --scale), and a screen of twice as many, where the
# pictures are painted twice the size.
EXPORT_SCALES = ("1", "2")


def scale_args(scale):
    return [] if scale == "1" else ["--scale", scale]


def linux_steps(program, out_dir):
    """The Linux program's pictures of every step at each export scale, by
    scale."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    folders = {}
    for scale in EXPORT_SCALES:
        folders[scale] = os.path.join(out_dir, "linux-steps" if scale == "1" else "linux-steps-%s" % scale)
        subprocess.run([program, "--export-steps", folders[scale]] + scale_args(scale), env=env, check=True,
                       capture_output=True, timeout=120)
    return folders


def check_export(lesson, exe, steps, linux_folders, failures):
    """mordune.exe --export-steps writes the same pictures as the Linux
    program at each scale, with --scale 2 twice the size of the lesson's
    own; a folder that cannot be made ends it with exit code 1 and a
    message."""
    sizes = {}
    for scale in EXPORT_SCALES:
        folder = os.path.join(lesson.out_dir, "windows-steps" if scale == "1" else "windows-steps-%s" % scale)
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                os.remove(os.path.join(folder, name))
        res = subprocess.run([wine64(), exe, "--export-steps", windows_path(folder)] + scale_args(scale),
                             env=lesson.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        written = [line for line in res.stdout.decode(errors="replace").splitlines() if line.endswith(".png")]
        if res.returncode != 0 or len(written) != 2 * steps:
            failures.append("--export-steps --scale %s: exit code %d, %d files listed" %
                            (scale, res.returncode, len(written)))
            continue
        for pass_number in (1, 2):
            for step in range(steps):
                name = "pass%d-step%02d" % (pass_number, step)
                shown = Image.open(os.path.join(folder, name + ".png")).convert("RGB")
                sizes.setdefault(scale, shown.size)
                compare(shown, Image.open(os.path.join(linux_folders[scale], name + ".png")), [],
                        "export %s at scale %s" % (name, scale), failures)
    if len(sizes) == 2 and sizes["2"] != tuple(2 * v for v in sizes["1"]):
        failures.append("--export-steps --scale 2 wrote pictures of %s, not twice %s" % (sizes["2"], sizes["1"]))
    blocker = os.path.join(lesson.out_dir, "not-a-folder")
    open(blocker, "w").close()
    res = subprocess.run([wine64(), exe, "--export-steps", windows_path(os.path.join(blocker, "steps"))],
                         env=lesson.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    message = res.stderr.decode(errors="replace")
    if res.returncode != 1 or "Cannot create the folder" not in message:
        failures.append("--export-steps into a file: exit code %d, %r" % (res.returncode, message[-300:]))
    # A step that is none of the lesson's, or a step with an export, is a
    # usage error.
    for args in (["--step", str(steps)], ["--step", "1", "--export-steps", windows_path(blocker)]):
        res = subprocess.run([wine64(), exe] + args, env=lesson.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             timeout=120)
        if res.returncode != 2 or not res.stderr.decode(errors="replace").startswith("mordune: --step"):
            failures.append("%s: exit code %d, %r" % (" ".join(args), res.returncode, res.stderr[:200]))


def main():
    if len(sys.argv) != 8:
        print(__doc__)
        return 2
    prefix, exe, window_list, program, texts_path, steps_path, out_dir = sys.argv[1:]
    steps = step_count(steps_path)
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".png"):
            os.remove(os.path.join(out_dir, old))
    linux_folders = linux_steps(program, out_dir)
    texts = lesson_texts(texts_path)
    failures = []
    lesson = None
    try:
        lesson = Lesson(os.path.abspath(prefix), exe, window_list, out_dir)
        form, img = play(lesson, texts, step_titles(steps_path), steps, linux_folders["1"], failures)
        form = check_keys(lesson, form, img, failures)
        x0, y0 = form["client"][:2]
        quit_rect = child(form, "Button", "終了")["rect"]
        lesson.xdotool("mousemove", str(x0 + (quit_rect[0] + quit_rect[2]) // 2),
                       str(y0 + (quit_rect[1] + quit_rect[3]) // 2), "click", "1")
        try:
            rc = lesson.app.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            lesson.capture().save(os.path.join(out_dir, "close-timeout.png"))
            raise WineError("the program did not end within %d s after a click on 終了" % STEP_TIMEOUT)
        if rc != 0:
            failures.append("the program ended with exit code %d after 終了" % rc)
        check_export(lesson, exe, steps, linux_folders, failures)
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append(str(e))
    finally:
        if lesson:
            lesson.stop()
    return report("Windows lesson under Wine", failures, "; screenshots in " + out_dir)


if __name__ == "__main__":
    sys.exit(main())
