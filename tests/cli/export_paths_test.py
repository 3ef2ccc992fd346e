#!/usr/bin/python3
"""Where mordune's exports write, and how they fail.

Each case runs one export in a scratch folder of its own, without a display
and without XDG_RUNTIME_DIR (so that Qt would complain about it), and checks
the exit code, stdout and stderr, and every file the folder holds afterwards.
Missing folders are made; a file that cannot be written is one line naming
it and the system's reason, exit code 1, and nothing half-written is left,
not even a temporary file. Writes fail for root too: the cases that need a
failing disc limit the size of the files the program may write.

Usage: export_paths_test.py PATH/TO/mordune LESSON_STEPS_JSON
"""

import errno
import os
import resource
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import step_count, step_pictures  # noqa: E402


def limit_file_size(size):
    """A child set-up: files beyond `size` bytes fail with EFBIG, as on a full disc."""
    def set_up():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return set_up


def run(program, args, cwd, set_up=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
    res = subprocess.run([program] + args, env=env, cwd=cwd, capture_output=True, text=True,
                         preexec_fn=set_up, timeout=120)  # only a guard against a hang
    return res.returncode, res.stdout, res.stderr


def files_under(folder):
    """Every file below `folder`, as paths relative to it."""
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in names]
    return sorted(found)


def one_line(text):
    return lambda err: err == text + "\n"


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, steps_path = sys.argv[1:]
    pictures = step_pictures(step_count(steps_path))
    reason = os.strerror  # the system's words for an errno, as the program prints them

    # name, set-up of the scratch folder, arguments, limit on file sizes,
    # exit code, stdout (None: any), stderr check, files left (None: as made)
    cases = [
        ("pictures into missing folders", None, ["--export-steps", "new/sub/steps"], None,
         0, "".join("new/sub/steps/%s\n" % n for n in pictures), lambda e: e == "",
         ["new/sub/steps/" + n for n in pictures]),
        ("pictures with =", None, ["--export-steps=steps"], None,
         0, None, lambda e: e == "", ["steps/" + n for n in pictures]),
        ("handout into missing folders", None, ["--export-pdf", "new/sub/handout.pdf"], None,
         0, "new/sub/handout.pdf\n", lambda e: e == "", ["new/sub/handout.pdf"]),
        ("handout with =", None, ["--export-pdf=handout.pdf"], None,
         0, "handout.pdf\n", lambda e: e == "", ["handout.pdf"]),
        ("handout over an older file", {"handout.pdf": "old"}, ["--export-pdf", "handout.pdf"], None,
         0, "handout.pdf\n", lambda e: e == "", ["handout.pdf"]),
        ("pictures below a file", {"file": ""}, ["--export-steps", "file/steps"], None,
         1, "", one_line("mordune: Cannot create the folder file/steps: " + reason(errno.ENOTDIR)), None),
        ("handout below a file", {"file": ""}, ["--export-pdf", "file/handout.pdf"], None,
         1, "", one_line("mordune: Cannot create the folder file: " + reason(errno.ENOTDIR)), None),
        ("handout named as a folder", {"folder/": None}, ["--export-pdf", "folder"], None,
         1, "", lambda e: e.startswith("mordune: Cannot write folder: ") and e.count("\n") == 1
         and len(e) > len("mordune: Cannot write folder: \n"), None),
        ("pictures on a full disc", {"steps/": None}, ["--export-steps", "steps"], 256,
         1, "", one_line("mordune: Cannot write steps/pass1-step00.png: " + reason(errno.EFBIG)), None),
        ("handout on a full disc", {"handout.pdf": "old"}, ["--export-pdf", "handout.pdf"], 64 * 1024,
         1, "", one_line("mordune: Cannot write handout.pdf: " + reason(errno.EFBIG)), None),
    ]
    if os.geteuid() != 0:
        # Root writes into any folder; for everyone else a locked one fails.
        cases.append(("handout into a locked folder", {"locked/": None}, ["--export-pdf", "locked/h.pdf"],
                      None, 1, "", one_line("mordune: Cannot write locked/h.pdf: " + reason(errno.EACCES)),
                      None))

    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-export-paths-") as scratch:
        for number, (name, made, args, size_limit, want_rc, want_out, err_ok, want_files) in enumerate(cases):
            work = os.path.join(scratch, str(number))
            os.mkdir(work)
            for path, content in (made or {}).items():
                if path.endswith("/"):
                    os.mkdir(os.path.join(work, path))
                else:
                    with open(os.path.join(work, path), "w") as f:
                        f.write(content)
            before = files_under(work)
            if "locked/" in (made or {}):
                os.chmod(os.path.join(work, "locked"), 0o500)
            rc, out, err = run(program, args, work, limit_file_size(size_limit) if size_limit else None)
            files = files_under(work)
            expected = want_files if want_files is not None else before
            problems = []
            if rc != want_rc:
                problems.append("exit code %d, expected %d" % (rc, want_rc))
            if want_out is not None and out != want_out:
                problems.append("stdout %r" % out[:300])
            if not err_ok(err):
                problems.append("stderr %r" % err[:500])
            if files != sorted(expected):
                problems.append("files %s, expected %s" % (files, sorted(expected)))
            for path in files:
                with open(os.path.join(work, path), "rb") as f:
                    start = f.read(8)
                if want_rc != 0:
                    # A failed export leaves what was there as it was.
                    if (made or {}).get(path, "").encode() != start:
                        problems.append("%s was changed" % path)
                elif path.endswith(".pdf") and not start.startswith(b"%PDF-"):
                    problems.append("%s is no PDF file" % path)
                elif path.endswith(".png") and not start.startswith(b"\x89PNG"):
                    problems.append("%s is no PNG file" % path)
            print("%-32s %s" % (name, "ok" if not problems else "FAILED"))
            if problems:
                failures.append("%s: mordune %s: %s" % (name, " ".join(args), "; ".join(problems)))

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
