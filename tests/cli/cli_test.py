#!/usr/bin/python3
"""The command line of mordune, run without a usable display.

--help and --version (and -h and -V) print to stdout and exit 0 without
opening a display; an unknown option, any other argument, an export option
without its path or with more, or a --scale that is no number from 1 to 4
or goes with no picture export, a --step that is no step of the lesson or
goes with an export is one line and the usage on stderr and exit
code 2; with no display to open, the program prints one line and exits 1,
without Qt's plugin messages and without an abort.

Usage: cli_test.py PATH/TO/mordune VERSION LESSON_STEPS_JSON
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")

# The table of languages, whose every row --lang and its error name.
TABLE = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "languages.cpp"),
             encoding="utf-8").read()
LANGUAGES = list(zip(re.findall(r'\n *\.code = "([^"]*)"', TABLE), re.findall(r'\n *\.englishName = "([^"]*)"', TABLE)))
# "ja|en|...", and "ja (Japanese), en (English) or ..." as the error says it.
LANGUAGE_CODES = "|".join(code for code, _ in LANGUAGES)
NAMED = ["%s (%s)" % row for row in LANGUAGES]
LANGUAGE_NAMES = ", ".join(NAMED[:-1]) + " or " + NAMED[-1]


def free_x_display():
    """A display number that no X server on this machine serves."""
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return ":%d" % n
    raise RuntimeError("no free X display number between 90 and 199")


def run(program, args, env_changes, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
    env.update(env_changes)
    res = subprocess.run([program] + args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         cwd=cwd, timeout=30)  # only a guard against a hang
    return res.returncode, res.stdout.decode(errors="replace"), res.stderr.decode(errors="replace")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, version, steps_json = sys.argv[1:]
    # The closing step, the last that --step takes, as the program counts.
    with open(steps_json, encoding="utf-8") as f:
        closing = json.load(f)["steps"] - 1
    step_error = "--step needs a step from 0 to %d, not '%%s'" % closing
    # The usage that errors repeat on stderr; the --help case checks it.
    _, usage, _ = run(program, ["--help"], {})

    def is_usage(text):
        return text.startswith("Usage: mordune") and all(
            option in text for option in ("-h, --help", "-V, --version", "--export-steps DIR",
                                          "--export-steps=DIR", "--export-pdf FILE", "--export-pdf=FILE",
                                          "--scale S", "--scale=S", "--lang " + LANGUAGE_CODES,
                                          "--contrast high|normal", "--step N", "--step=N",
                                          "from 0 to %d" % closing, "Page Up", "--explore 1|2|3"))

    def usage_error(line):
        return lambda err: err == "mordune: %s\n" % line + usage

    def cannot_open_display(text):
        lines = text.splitlines()
        return (len(lines) == 1 and lines[0].startswith("mordune: cannot open a display: ")
                and "qt.qpa" not in text)

    # name, arguments, environment besides no display variables,
    # exit code, stdout check, stderr check
    cases = [
        ("--help", ["--help"], {}, 0, is_usage, lambda err: err == ""),
        ("-h", ["-h"], {}, 0, lambda out: out == usage, lambda err: err == ""),
        ("--version", ["--version"], {}, 0, lambda out: out == "mordune %s\n" % version,
         lambda err: err == ""),
        ("-V", ["-V"], {}, 0, lambda out: out == "mordune %s\n" % version, lambda err: err == ""),
        ("-v is not -V", ["-v"], {}, 2, lambda out: out == "", usage_error("unknown option '-v'")),
        ("export without a folder", ["--export-steps"], {}, 2, lambda out: out == "",
         usage_error("--export-steps needs a folder and nothing else '--export-steps'")),
        ("export to an empty folder", ["--export-steps="], {}, 2, lambda out: out == "",
         usage_error("--export-steps needs a folder and nothing else '--export-steps='")),
        ("PDF without a file", ["--export-pdf"], {}, 2, lambda out: out == "",
         usage_error("--export-pdf needs a file and nothing else '--export-pdf'")),
        ("PDF to an empty name", ["--export-pdf="], {}, 2, lambda out: out == "",
         usage_error("--export-pdf needs a file and nothing else '--export-pdf='")),
        ("PDF and one more", ["--export-pdf", "a.pdf", "b.pdf"], {}, 2, lambda out: out == "",
         usage_error("--export-pdf needs a file and nothing else '--export-pdf'")),
        ("PDF= and one more", ["--export-pdf=a.pdf", "b.pdf"], {}, 2, lambda out: out == "",
         usage_error("--export-pdf needs a file and nothing else '--export-pdf=a.pdf'")),
        ("an option that only starts alike", ["--export-pdfs=a.pdf"], {}, 2, lambda out: out == "",
         usage_error("unknown option '--export-pdfs=a.pdf'")),
        ("an exploration of no problem", ["--explore", "4"], {}, 2, lambda out: out == "",
         usage_error("--explore needs 1, 2 or 3, not '4'")),
        ("an exploration without its problem", ["--explore"], {}, 2, lambda out: out == "",
         usage_error("--explore needs 1, 2 or 3, not ''")),
        ("an exploration and one more", ["--explore=1", "x"], {}, 2, lambda out: out == "",
         usage_error("unexpected argument 'x'")),
        ("an exploration of no problem, joined", ["--explore=4"], {}, 2, lambda out: out == "",
         usage_error("--explore needs 1, 2 or 3, not '4'")),
        ("an exploration of a number that starts alike", ["--explore", "31"], {}, 2, lambda out: out == "",
         usage_error("--explore needs 1, 2 or 3, not '31'")),
        ("unknown option", ["--foo"], {}, 2, lambda out: out == "", usage_error("unknown option '--foo'")),
        ("a Qt option is unknown too", ["-platform", "offscreen"], {}, 2, lambda out: out == "",
         lambda err: err.startswith("mordune: unknown option '-platform'\n")),
        ("an argument", ["lesson.txt"], {}, 2, lambda out: out == "",
         usage_error("unexpected argument 'lesson.txt'")),
        ("the scale without a picture export", ["--scale", "2"], {}, 2, lambda out: out == "",
         usage_error("--scale goes with --export-steps '--scale'")),
        ("the scale with the handout", ["--export-pdf", "a.pdf", "--scale=2"], {}, 2, lambda out: out == "",
         usage_error("--scale goes with --export-steps '--scale=2'")),
        ("the scale twice", ["--export-steps", "out", "--scale", "2", "--scale", "2"], {}, 2,
         lambda out: out == "", usage_error("--scale is given twice '--scale'")),
        ("the scale and one more", ["--scale", "2", "--export-steps", "out", "more"], {}, 2, lambda out: out == "",
         usage_error("--export-steps needs a folder and nothing else '--export-steps'")),
        ("the scale's number missing", ["--export-steps", "out", "--scale"], {}, 2, lambda out: out == "",
         usage_error("--scale needs a number from 1 to 4 '--scale'")),
        ("the scale's number empty", ["--scale=", "--export-steps", "out"], {}, 2, lambda out: out == "",
         usage_error("--scale needs a number from 1 to 4 '--scale='")),
    ] + [
        # Numbers outside 1 to 4, and what is no plain decimal number.
        ("scale %s" % number, ["--export-steps", "out", "--scale", number], {}, 2, lambda out: out == "",
         usage_error("--scale needs a number from 1 to 4, not '%s'" % number))
        for number in ("0", "5", "-1", "0.99", "4.01", "abc", "2x", "1e0", "+2", "nan", "inf", " 2")
    ] + [
        # Languages the lesson does not speak, codes not written as the
        # table writes them, and a missing or doubled --lang.
        ("language %r" % lang, ["--lang", lang], {}, 2, lambda out: out == "",
         usage_error("--lang needs %s, not '%s'" % (LANGUAGE_NAMES, lang)))
        for lang in ("fr", "EN", "en-US", "japanese", "", "pt-BR", "tl", "spa")
    ] + [
        ("language= empty", ["--lang="], {}, 2, lambda out: out == "",
         usage_error("--lang needs %s, not ''" % LANGUAGE_NAMES)),
        ("the language twice", ["--lang", "en", "--lang=ja"], {}, 2, lambda out: out == "",
         usage_error("--lang is given twice '--lang=ja'")),
        ("the language with a wrong scale", ["--lang", "en", "--scale", "9", "--export-steps", "out"], {}, 2,
         lambda out: out == "", usage_error("--scale needs a number from 1 to 4, not '9'")),
    ] + [
        # The theme is high or normal, once.
        ("contrast %r" % value, ["--contrast", value], {}, 2, lambda out: out == "",
         usage_error("--contrast needs high or normal, not '%s'" % value))
        for value in ("low", "HIGH", "on", "")
    ] + [
        ("the contrast twice", ["--contrast=high", "--contrast", "normal"], {}, 2, lambda out: out == "",
         usage_error("--contrast is given twice '--contrast'")),
        ("the contrast with no folder", ["--contrast", "high", "--export-steps"], {}, 2, lambda out: out == "",
         usage_error("--export-steps needs a folder and nothing else '--export-steps'")),
        ("high contrast without a display", ["--contrast", "high"], {}, 1, lambda out: out == "",
         cannot_open_display),
    ] + [
        # A step of the lesson, once, for the lesson window only.
        ("step %r" % value, ["--step", value], {}, 2, lambda out: out == "", usage_error(step_error % value))
        for value in ("", "-1", str(closing + 1), "01", "1.0", "+1", " 1", "one", "1e1", "99999999999")
    ] + [
        ("step= empty", ["--step="], {}, 2, lambda out: out == "", usage_error(step_error % "")),
        ("the step twice", ["--step", "1", "--step=2"], {}, 2, lambda out: out == "",
         usage_error("--step is given twice '--step=2'")),
        ("the step with an export", ["--step", "3", "--export-steps", "out"], {}, 2, lambda out: out == "",
         usage_error("--step opens the lesson window and goes with no export '--step'")),
        ("the step= with an export", ["--export-steps=out", "--step=3"], {}, 2, lambda out: out == "",
         usage_error("--step opens the lesson window and goes with no export '--step=3'")),
    ] + [
        # A step asked for still needs a display for the lesson.
        ("step %d without a display" % step, ["--step", str(step)], {}, 1, lambda out: out == "",
         cannot_open_display)
        for step in (0, closing)
    ] + [
        # A language asked for still needs a display for the lesson.
        ("English without a display", ["--lang", "en"], {}, 1, lambda out: out == "", cannot_open_display),
    ] + [
        ("--lang=%s without a display" % code, ["--lang=" + code], {}, 1, lambda out: out == "", cannot_open_display)
        for code, _ in LANGUAGES
    ] + [
        # Every problem's exploration is read and still needs a display.
        ("exploration %s without a display" % problem, args, {}, 1, lambda out: out == "", cannot_open_display)
        for problem, args in (("1", ["--explore", "1"]), ("2", ["--explore=2"]), ("3", ["--explore", "3"]),
                              ("3, joined", ["--explore=3", "--lang", "pt"]))
    ] + [
        ("no display set", [], {}, 1, lambda out: out == "", cannot_open_display),
        ("no X server on DISPLAY", [], {"DISPLAY": free_x_display()}, 1, lambda out: out == "",
         lambda err: cannot_open_display(err) and "could not connect to display :" in err),
        ("no such platform plugin", [], {"QT_QPA_PLATFORM": "no-such-platform"}, 1,
         lambda out: out == "", cannot_open_display),
    ]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-cli-") as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        for name, args, env, want_rc, out_ok, err_ok in cases:
            env = dict(env, XDG_RUNTIME_DIR=runtime_dir)
            # A usage error writes nothing: the cases run in a scratch folder
            # that must stay empty.
            work = os.path.join(runtime_dir, "work")
            os.mkdir(work)
            rc, out, err = run(program, args, env, cwd=work)
            if os.listdir(work):
                err += " [left in the folder: %s]" % os.listdir(work)
            shutil.rmtree(work)
            ok = rc == want_rc and out_ok(out) and err_ok(err)
            print("%-28s %s" % (name, "ok" if ok else "FAILED"))
            if not ok:
                failures.append("%s: mordune %s gave exit code %d (expected %d)\n  stdout: %r\n  stderr: %r"
                                % (name, " ".join(args), rc, want_rc, out, err))
    if failures:
        print("\nFAILED (%d):" % len(failures))
        for f in failures:
            print("  " + f)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
