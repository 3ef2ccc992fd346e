#!/usr/bin/python3
"""Builds the Debian package, unpacks it and runs the program from it.

cpack writes the package into SCRATCH (not next to the one that
`--target package` makes); its control fields must name the Qt libraries
and both IPA font packages. `dpkg -x` unpacks it into SCRATCH/root, and the
unpacked binary runs under a private Xvfb until scene 0 is drawn; its window
class must be the desktop entry's StartupWMClass, and 終了 must end it.

Usage: package_test.py CPACK BUILD_DIR SCRATCH VERSION E2E_DIR
E2E_DIR holds the end-to-end test, whose X session and checks this reuses.
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys

from installed_files import BINARY, desktop_entry, missing_files, missing_tools, run



def font_packages():
    """The packages of every language's faces, as the table of languages
    names them (platform/languages.cpp)."""
    table = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform",
                              "languages.cpp"), encoding="utf-8").read()
    return [p for row in re.findall(r'\n *\.debianFontPackages = "([^"]*)"', table) for p in row.split()]


# Dependencies the package must declare: the Qt widget libraries (found by
# dpkg-shlibdeps) and the faces of every language's texts.
REQUIRED_DEPENDS = ["libqt6core6", "libqt6gui6", "libqt6widgets6",
                    "fonts-ipafont-gothic", "fonts-ipafont-mincho"] + font_packages()


def build_package(cpack, build_dir, scratch, version):
    rc, out = run([cpack, "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                   "-B", scratch])
    if rc != 0:
        raise RuntimeError("cpack, exit code %d:\n%s" % (rc, out))
    debs = glob.glob(os.path.join(scratch, "mordune_%s_*.deb" % version))
    if len(debs) != 1:
        raise RuntimeError("cpack made %s, expected one mordune_%s_<arch>.deb" % (debs, version))
    return debs[0]


def check_control(deb, version):
    failures = []
    fields = {}
    for name in ("Package", "Version", "Depends"):
        rc, out = run(["dpkg-deb", "-f", deb, name])
        fields[name] = out.strip()
    if fields["Package"] != "mordune" or fields["Version"] != version:
        failures.append("package %s %s, expected mordune %s" % (fields["Package"], fields["Version"], version))
    declared = {d.split()[0] for d in fields["Depends"].replace("|", ",").split(",") if d.strip()}
    absent = [d for d in REQUIRED_DEPENDS if d not in declared]
    if absent:
        failures.append("Depends: %s lacks %s" % (fields["Depends"], ", ".join(absent)))
    return failures


def run_unpacked(e2e, program, prefix, outdir):
    """Starts the unpacked program, checks scene 0 and the window class, ends it with 終了."""
    failures = []
    os.makedirs(outdir, exist_ok=True)
    session = e2e.Session(program, outdir)
    try:
        session.start_xvfb()
        session.start_app()
        wid, img = e2e.wait_for_start(session)
        img.save(os.path.join(outdir, "scene-00.png"))
        checks = e2e.Checks("unpacked scene 0", img)
        e2e.check_scene0(checks)
        failures += checks.failures

        res = session.run(["xprop", "-id", wid, "WM_CLASS"])
        wm_class = [part.strip().strip('"') for part in res.stdout.decode().split("=", 1)[-1].split(",")]
        wanted = desktop_entry(prefix).get("StartupWMClass")
        if wanted not in wm_class[1:]:
            failures.append("the window's WM_CLASS is %s; the desktop entry's StartupWMClass=%s"
                            % (wm_class, wanted))

        session.xdotool("mousemove", *map(str, e2e.CLOSE_CLICK), "click", "1")
        try:
            rc = session.app.wait(timeout=e2e.STEP_TIMEOUT)
            if rc != 0:
                failures.append("the program ended with exit code %d after 終了" % rc)
        except subprocess.TimeoutExpired:
            failures.append("the program did not end after a click on 終了")
    except e2e.TestFailure as e:
        failures.append(str(e))
    finally:
        session.stop()
    if failures and session.app_output().strip():
        failures.append("its output:\n" + session.app_output())
    return failures


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    cpack, build_dir, scratch, version, e2e_dir = sys.argv[1:]
    sys.path.insert(0, e2e_dir)
    import e2e_test as e2e

    missing = missing_tools(["dpkg-deb", "dpkg-shlibdeps", "file", "Xvfb", "xdotool", "import", "xprop"])
    if e2e.Image is None:
        missing.append("PIL")
    if missing:
        # ./test.sh installs these; a missing one is a broken install step.
        print("FAIL: missing %s (Debian packages dpkg-dev, file, xvfb, xdotool, imagemagick,"
              " x11-utils, python3-pil)" % ", ".join(missing))
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    try:
        deb = build_package(cpack, build_dir, scratch, version)
    except RuntimeError as e:
        print("FAIL: %s" % e)
        return 1
    failures = check_control(deb, version)

    root = os.path.join(scratch, "root")
    rc, out = run(["dpkg", "-x", deb, root])
    prefix = os.path.join(root, "usr")
    missing = missing_files(prefix) if rc == 0 else ["(dpkg -x failed: %s)" % out]
    if missing:
        failures.append("not in the package under /usr: " + ", ".join(missing))
    else:
        failures += run_unpacked(e2e, os.path.join(prefix, BINARY), prefix, os.path.join(scratch, "run"))

    if failures:
        print("FAILED (%d):" % len(failures))
        for f in failures:
            print("  " + f)
        return 1
    print("%s: all checks passed" % os.path.basename(deb))
    return 0


if __name__ == "__main__":
    sys.exit(main())
