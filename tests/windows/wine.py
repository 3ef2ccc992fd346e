"""Running the Windows build under Wine, for the tests in this folder.

Every test of a run shares one Wine prefix in the Linux build folder, made by
wine_prefix.py (the CTest fixture windows_prefix) and set to show Japanese in
Wine's own window parts. Each test starts its own Xvfb, so that a window of
one cannot disturb another.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

# Debian's wine64 lives in Wine's library folder, not on the PATH.
WINE64_CANDIDATES = ("/usr/lib/wine/wine64", "/usr/lib/x86_64-linux-gnu/wine/wine64")


class WineError(Exception):
    pass


def wine64():
    for path in WINE64_CANDIDATES:
        if os.access(path, os.X_OK):
            return path
    found = shutil.which("wine64")
    if found:
        return found
    raise WineError("wine64 not found (Debian packages wine, wine64)")


def die_with_parent():
    """Runs in a child before exec: the kernel ends it when the test dies,
    even by SIGKILL from a CTest timeout."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wine_env(prefix, display=None, japanese=True):
    """The environment for Wine in the test's prefix: no debug output, no
    offer to install Mono or Gecko, only the given X display, and a
    Windows whose display language is Japanese (Wine reads it from LC_ALL),
    from which the lesson takes its own; or, with japanese False, the
    prefix's own (US English)."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WINEDEBUG", "LANG", "LC_ALL",
                        "LC_MESSAGES", "LANGUAGE")}
    env["WINEPREFIX"] = prefix
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
    env["LANG"] = "C.UTF-8"
    if japanese:
        env["LC_ALL"] = "ja_JP.UTF-8"
    if display:
        env["DISPLAY"] = display
    return env


def wine_run(prefix, args, display=None, timeout=120, japanese=True, **kwargs):
    """Runs a Windows program (or Wine tool) in the prefix and waits for it."""
    try:
        return subprocess.run([wine64()] + list(args), env=wine_env(prefix, display, japanese), timeout=timeout,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=die_with_parent,
                              **kwargs)
    except subprocess.TimeoutExpired:
        raise WineError("%s did not finish within %d s" % (" ".join(args), timeout))


def wineserver(prefix, *args):
    server = os.path.join(os.path.dirname(wine64()), "wineserver")
    if not os.access(server, os.X_OK):
        server = shutil.which("wineserver") or server
    subprocess.run([server] + list(args), env=wine_env(prefix), timeout=120)


def wineserver_wait(prefix):
    """Waits until the prefix's wineserver has ended, so that the registry
    and the files written are complete on disc."""
    wineserver(prefix, "-w")


def wineserver_end(prefix):
    """Ends every Wine process of the prefix: the virtual desktop of one
    test's X server must not outlive it into the next test's."""
    wineserver(prefix, "-k")
    wineserver(prefix, "-w")


def unix_path(prefix, windows_path):
    """The file in the prefix's drive C: for a path C:\\..."""
    drive, _, rest = windows_path.partition(":\\")
    if drive.upper() != "C":
        raise WineError("not on drive C: %s" % windows_path)
    return os.path.join(prefix, "drive_c", *rest.split("\\"))


class Xvfb:
    """A private X server of the given size; always ended by stop()."""

    def __init__(self, width, height, log_path):
        read_fd, write_fd = os.pipe()
        log = open(log_path, "wb")
        try:
            # -displayfd: the server picks a free display number and writes
            # it to the pipe once it accepts connections.
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                stdout=log, stderr=subprocess.STDOUT, pass_fds=(write_fd,), preexec_fn=die_with_parent)
        finally:
            os.close(write_fd)
            log.close()
        data = b""
        deadline = time.monotonic() + 30
        try:
            while not data.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise WineError("Xvfb did not report a display number")
                if select.select([read_fd], [], [], left)[0]:
                    chunk = os.read(read_fd, 64)
                    if not chunk:
                        raise WineError("Xvfb exited before it was ready (see %s)" % log_path)
                    data += chunk
        finally:
            os.close(read_fd)
        self.display = ":" + data.decode().strip()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(timeout=5)


def report(name, failures, where=""):
    """Prints every failure and the test's verdict; returns the exit code."""
    for failure in failures:
        print("FAILED:", failure)
    print("%s:" % name, "FAILED" if failures else "ok", where)
    return 1 if failures else 0
