#!/usr/bin/python3
"""The Windows installer under Wine, in the shared prefix.

Installs the MSI silently (msiexec /i ... /qn) and checks that the program,
its licence and the Start-menu shortcut are in place and the program is in
the list of installed programs with the project's version; starts the
installed program on a private Xvfb and closes it with Alt+F4 (exit code 0).
Then installs a package of a newer version, built by wixl from the same
sources, which must replace the first (one entry, the newer version), and
uninstalls it (msiexec /x ... /qn), which must remove all of it.

Each language's installer (MSI_FILE's name with -<code> before .msi) is a
package of its language (ProductLanguage 1033 for English, 2052 for Chinese,
the Japanese one's 1041) in that language's code page, whose Start-menu
entry describes the lesson by its name in that language, as msitools'
msiinfo reads the package (Wine's shortcuts keep no description). The
English and the Chinese ones are installed and uninstalled after the
Japanese one.

Usage: wine_msi_test.py PREFIX MSI_FILE MSI_SOURCE_DIR VERSION OUT_DIR
"""

import glob
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402
from wine import WineError, Xvfb, die_with_parent, report, unix_path, wine64, wine_env, wine_run, wineserver_end

PROGRAM = r"C:\Program Files\Mordune\mordune.exe"
LICENSE = r"C:\Program Files\Mordune\LICENSE.txt"
# The Start-menu entry: in the common Start menu, where Windows puts it for
# a per-machine package; Wine's installer puts it in the user's.
SHORTCUTS = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Mordune.lnk",
             r"C:\users\%s\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Mordune.lnk")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def installed_entries(prefix):
    """The installed programs named Mordune: {key: {value name: data}}."""
    res = wine_run(prefix, ["reg", "query", UNINSTALL, "/s"])
    entries, key = {}, None
    for line in res.stdout.decode("utf-8", errors="replace").splitlines():
        if line.startswith("HKEY_"):
            key = line.strip()
            entries[key] = {}
        elif key and line.strip():
            parts = line.strip().split(None, 2)
            if len(parts) == 3:
                entries[key][parts[0]] = parts[2]
    return {k: v for k, v in entries.items() if v.get("DisplayName") == "Mordune"}


def msiexec(prefix, *args):
    res = wine_run(prefix, ["msiexec"] + list(args), timeout=180)
    if res.returncode != 0:
        raise WineError("msiexec %s ended with code %d: %s" % (" ".join(args), res.returncode,
                                                               res.stderr.decode(errors="replace")[-2000:]))


def newer_package(source_dir, version, scratch):
    """The same package at the next patch version."""
    major, minor, patch = (int(v) for v in version.split("."))
    newer = "%d.%d.%d" % (major, minor, patch + 1)
    folder = os.path.join(scratch, "msi")
    shutil.copytree(source_dir, folder)
    out = os.path.join(scratch, "mordune-newer.msi")
    subprocess.run(["wixl", "-a", "x64", "-D", "Version=" + newer, "-o", out, "mordune.wxs"], cwd=folder,
                   check=True, capture_output=True, timeout=120)
    return out, newer


def shortcuts(prefix):
    """The Start-menu entries found."""
    user = pwd.getpwuid(os.getuid()).pw_name
    paths = (SHORTCUTS[0], SHORTCUTS[1] % user)
    return [p for p in paths if os.path.isfile(unix_path(prefix, p))]


def msi_table(msi, table):
    """The rows of a table of the package, as msiinfo exports them: a dict
    per row, by column name."""
    out = subprocess.run(["msiinfo", "export", msi, table], capture_output=True, timeout=60,
                         env=dict(os.environ, LC_ALL="C.UTF-8"), check=True).stdout.decode("utf-8")
    lines = out.splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def code_page(msi):
    """The package's code page, as its _ForceCodepage table gives it ("936\t_ForceCodepage")."""
    out = subprocess.run(["msiinfo", "export", msi, "_ForceCodepage"], capture_output=True, timeout=60,
                         check=True).stdout.decode("ascii", "replace")
    found = re.search(r"(\d+)\t_ForceCodepage", out)
    return int(found.group(1)) if found else None


TITLE = "「Kelvaro」プログラムのための予備知識"
# The languages whose code page is not the Western one, with theirs.
CODE_PAGES = {"": 932, "-zh": 936, "-vi": 1258}


def check_languages(japanese, failures):
    """Every language's package: its ProductLanguage, and its Start-menu
    entry described by the lesson's name in its language, whole, in its own
    code page (the Japanese, Chinese and Vietnamese ones not the Western)."""
    stem = japanese[:-len(".msi")]
    packages = {"": japanese}
    packages.update({path[len(stem):-len(".msi")]: path for path in glob.glob(stem + "-*.msi")})
    if "-en" not in packages or "-zh" not in packages:
        failures.append("no English or Chinese package beside %s" % japanese)
    po_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
    for suffix, msi in sorted(packages.items()):
        properties = {row["Property"]: row["Value"] for row in msi_table(msi, "Property")}
        language = {"": "1041", "-en": "1033", "-zh": "2052"}.get(suffix)
        if language and properties.get("ProductLanguage") != language:
            failures.append("%s: ProductLanguage %s, expected %s"
                            % (os.path.basename(msi), properties.get("ProductLanguage"), language))
        title = TITLE if not suffix else catalogue.translations(os.path.join(po_dir, suffix[1:] + ".po"))[(None, TITLE)]
        described = [unicodedata.normalize("NFC", row.get("Description", "")) for row in msi_table(msi, "Shortcut")]
        if described != [title]:
            failures.append("%s: the Start-menu entry is described as %r, expected %r"
                            % (os.path.basename(msi), described, title))
        if code_page(msi) != CODE_PAGES.get(suffix, 1252):
            failures.append("%s: code page %r, expected %d" % (os.path.basename(msi), code_page(msi),
                                                               CODE_PAGES.get(suffix, 1252)))
    return packages


def check_installed(prefix, version, failures, when):
    for path in (PROGRAM, LICENSE):
        if not os.path.isfile(unix_path(prefix, path)):
            failures.append("%s: %s is missing" % (when, path))
    if len(shortcuts(prefix)) != 1:
        failures.append("%s: Start-menu entries %s, expected one" % (when, shortcuts(prefix)))
    entries = installed_entries(prefix)
    versions = sorted(e.get("DisplayVersion") for e in entries.values())
    if versions != [version]:
        failures.append("%s: installed programs named Mordune have the versions %s, expected [%s]"
                        % (when, versions, version))


def start_installed(prefix, out_dir, failures):
    """Starts the installed program, waits for its window and closes it with
    Alt+F4."""
    xvfb = Xvfb(1600, 1000, os.path.join(out_dir, "xvfb.log"))
    try:
        env = wine_env(prefix, xvfb.display)
        log = open(os.path.join(out_dir, "installed.log"), "wb")
        app = subprocess.Popen([wine64(), PROGRAM], env=env, stdout=log, stderr=subprocess.STDOUT,
                               preexec_fn=die_with_parent)
        deadline = time.monotonic() + 30
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kelvaro"], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
            if found or app.poll() is not None or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        if not found:
            failures.append("the installed program showed no window (exit code %s)" % app.poll())
        else:
            time.sleep(1.0)
            subprocess.run(["xdotool", "key", "alt+F4"], env=env, timeout=30)
            try:
                rc = app.wait(timeout=30)
                if rc != 0:
                    failures.append("the installed program ended with exit code %d after Alt+F4" % rc)
            except subprocess.TimeoutExpired:
                failures.append("the installed program did not end after Alt+F4")
        log.close()
    finally:
        wineserver_end(prefix)
        xvfb.stop()


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    prefix, msi, source_dir, version, out_dir = sys.argv[1:]
    prefix = os.path.abspath(prefix)
    os.makedirs(out_dir, exist_ok=True)
    failures = []
    try:
        with tempfile.TemporaryDirectory(prefix="mordune-msi-") as scratch:
            wineserver_end(prefix)
            msiexec(prefix, "/i", windows_path(msi), "/qn")
            check_installed(prefix, version, failures, "installed")
            start_installed(prefix, out_dir, failures)
            newer_msi, newer = newer_package(source_dir, version, scratch)
            msiexec(prefix, "/i", windows_path(newer_msi), "/qn")
            check_installed(prefix, newer, failures, "upgraded")
            msiexec(prefix, "/x", windows_path(newer_msi), "/qn")
            for path in [PROGRAM, LICENSE] + shortcuts(prefix):
                if os.path.exists(unix_path(prefix, path)):
                    failures.append("uninstalled: %s is still there" % path)
            if installed_entries(prefix):
                failures.append("uninstalled: Mordune is still in the list of installed programs")
            packages = check_languages(msi, failures)
            for suffix, name in (("-en", "English"), ("-zh", "Chinese")):
                if suffix not in packages:
                    continue
                msiexec(prefix, "/i", windows_path(packages[suffix]), "/qn")
                check_installed(prefix, version, failures, "installed in " + name)
                msiexec(prefix, "/x", windows_path(packages[suffix]), "/qn")
                if installed_entries(prefix):
                    failures.append("uninstalled in %s: Mordune is still in the list of installed programs" % name)
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append(str(e))
    finally:
        wineserver_end(prefix)
    return report("MSI under Wine", failures)


if __name__ == "__main__":
    sys.exit(main())
