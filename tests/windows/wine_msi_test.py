#!/usr/bin/python3
"""The Windows installer under Wine, in the shared prefix.

Installs the MSI silently (msiexec /i ... /qn) and checks that the program,
its licence and the Start-menu shortcuts are in place and the program is in
the list of installed programs with the project's version; starts the
installed program on a private Xvfb and closes it with Alt+F4 (exit code 0).
Then installs a package of a newer version, built by wixl from the same
sources, which must replace the first (one entry, the newer version), and
uninstalls it (msiexec /x ... /qn), which must remove all of it.

The Start menu gets a folder of the program, Mordune, with four shortcuts
(.lnk files, read back with their arguments): Mordune, which starts the
lesson, and one per problem, named by its exploration's name in the
package's language, which starts mordune.exe --explore N.

Each language's installer (MSI_FILE's name with -<code> before .msi) is a
package of its language (ProductLanguage 1033 for English, 2052 for Chinese,
the Japanese one's 1041) in that language's code page, whose Start-menu
entries are described by the lesson's name in that language and the
explorations' ones named in it, as msitools' msiinfo reads the package
(Wine's shortcuts keep no description). The English and the Chinese ones
are installed and uninstalled after the Japanese one.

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
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from lesson_steps import lesson_texts  # noqa: E402
from wine import WineError, Xvfb, die_with_parent, report, unix_path, wine64, wine_env, wine_run, wineserver_end

PROGRAM = r"C:\Program Files\Mordune\mordune.exe"
LICENSE = r"C:\Program Files\Mordune\LICENSE.txt"
# The program's folder in the Start menu: in the common Start menu, where
# Windows puts it for a per-machine package; Wine's installer puts it in the
# user's.
START_MENU_FOLDERS = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Mordune",
                      r"C:\users\%s\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Mordune")
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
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
    # In the prefix's own locale: Wine names files in the character set of
    # the Unix locale, and under a Japanese one that the machine does not
    # have that is ASCII, in which no entry named in Japanese or Chinese
    # could be written. Nothing the installer does depends on the display
    # language.
    res = wine_run(prefix, ["msiexec"] + list(args), timeout=180, japanese=False)
    if res.returncode != 0:
        raise WineError("msiexec %s ended with code %d: %s" % (" ".join(args), res.returncode,
                                                               res.stderr.decode(errors="replace")[-2000:]))


def newer_package(source_dir, version, scratch):
    """The same package at the next patch version, its shortcuts' texts
    written as the build writes the Japanese package's."""
    major, minor, patch = (int(v) for v in version.split("."))
    newer = "%d.%d.%d" % (major, minor, patch + 1)
    folder = os.path.join(scratch, "msi")
    shutil.copytree(source_dir, folder)
    out = os.path.join(scratch, "mordune-newer.msi")
    subprocess.run(["wixl", "-a", "x64", "-D", "Version=" + newer, "-o", out, "mordune.wxs"], cwd=folder,
                   check=True, capture_output=True, timeout=120)
    texts = []
    for problem, name in enumerate(exploration_names(), 1):
        texts += ["Explore%dShortcut" % problem, "Name", name]
    subprocess.run(["/usr/bin/python3", os.path.join(SOURCE_DIR, "tools", "msi-texts.py"), out,
                    str(CODE_PAGES[""])] + texts, check=True, capture_output=True, timeout=120)
    return out, newer


def exploration_names(code=None):
    """Each problem's exploration's name, by problem: as the lesson writes
    it, or in the language of po/<code>.po."""
    texts = lesson_texts(os.path.join(SOURCE_DIR, "lesson", "exploration_names.h"))
    problems = sorted(int(n[len("kExploreName"):]) for n in texts if re.fullmatch(r"kExploreName\d+", n))
    names = [texts["kExploreName%d" % problem] for problem in problems]
    if code:
        found = catalogue.translations(os.path.join(SOURCE_DIR, "po", code + ".po"))
        names = [found[(None, name)] for name in names]
    return names


def expected_shortcuts(code=None):
    """{name: arguments} of the Start-menu entries of a package in the
    language of po/<code>.po, or the Japanese one."""
    wanted = {"Mordune": ""}
    for problem, name in enumerate(exploration_names(code), 1):
        wanted[name] = "--explore %d" % problem
    return wanted


def lnk_arguments(path):
    """The command-line arguments a shell link (.lnk) holds: past its
    header, its item id list and its link information, the arguments are the
    fourth of its strings (each counted, in UTF-16 where the link says it
    is Unicode), of those its flags say it has."""
    data = open(path, "rb").read()
    flags = int.from_bytes(data[20:24], "little")
    at = 76
    if flags & 0x01:
        at += 2 + int.from_bytes(data[at:at + 2], "little")
    if flags & 0x02:
        at += int.from_bytes(data[at:at + 4], "little")
    unicode = flags & 0x80
    for bit in (0x04, 0x08, 0x10, 0x20):
        if not flags & bit:
            continue
        count = int.from_bytes(data[at:at + 2], "little")
        size = count * 2 if unicode else count
        text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "cp1252")
        if bit == 0x20:
            # Wine counts the string's terminating zero.
            return text.rstrip("\0")
        at += 2 + size
    return ""


def start_menu_folders(prefix):
    """The program's folders in the Start menu that exist."""
    user = pwd.getpwuid(os.getuid()).pw_name
    paths = (START_MENU_FOLDERS[0], START_MENU_FOLDERS[1] % user)
    return [p for p in paths if os.path.isdir(unix_path(prefix, p))]


def shortcuts(prefix):
    """The Start-menu entries found in the program's folders: {name:
    arguments}, the names as one composed text."""
    found = {}
    for folder in start_menu_folders(prefix):
        for entry in sorted(os.listdir(unix_path(prefix, folder))):
            path = os.path.join(unix_path(prefix, folder), entry)
            name = unicodedata.normalize("NFC", entry[:-len(".lnk")] if entry.endswith(".lnk") else entry)
            found[name] = lnk_arguments(path) if entry.endswith(".lnk") else None
    return found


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
PROGRAM_TARGET = "[INSTALLDIR]mordune.exe"


def check_languages(japanese, failures):
    """Every language's package: its ProductLanguage, and its Start-menu
    entries, in the program's folder of the Start menu, each starting the
    program with its arguments, named in its language and described by the
    lesson's name in it, whole, in its own code page (the Japanese, Chinese
    and Vietnamese ones not the Western)."""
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
        folders = {row["Directory"]: (row["Directory_Parent"], row["DefaultDir"])
                   for row in msi_table(msi, "Directory")}
        rows = sorted((unicodedata.normalize("NFC", row["Name"]), row["Arguments"],
                       unicodedata.normalize("NFC", row["Description"]), folders.get(row["Directory_"]),
                       row["Target"]) for row in msi_table(msi, "Shortcut"))
        wanted = sorted((name, arguments, title, ("ProgramMenuFolder", "Mordune"), PROGRAM_TARGET)
                        for name, arguments in expected_shortcuts(suffix[1:] or None).items())
        if rows != wanted:
            failures.append("%s: the Start-menu entries (name, arguments, description, folder, target) are %r, "
                            "expected %r" % (os.path.basename(msi), rows, wanted))
        if code_page(msi) != CODE_PAGES.get(suffix, 1252):
            failures.append("%s: code page %r, expected %d" % (os.path.basename(msi), code_page(msi),
                                                               CODE_PAGES.get(suffix, 1252)))
    return packages


def check_installed(prefix, version, failures, when, code=None):
    """The program, its licence and its Start-menu entries in the language
    of po/<code>.po (or Japanese) in one folder, and one installed program."""
    for path in (PROGRAM, LICENSE):
        if not os.path.isfile(unix_path(prefix, path)):
            failures.append("%s: %s is missing" % (when, path))
    if len(start_menu_folders(prefix)) != 1 or shortcuts(prefix) != expected_shortcuts(code):
        failures.append("%s: Start-menu entries (name: arguments) %r in %s, expected %r in one folder"
                        % (when, shortcuts(prefix), start_menu_folders(prefix), expected_shortcuts(code)))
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
            for path in [PROGRAM, LICENSE] + start_menu_folders(prefix):
                if os.path.exists(unix_path(prefix, path)):
                    failures.append("uninstalled: %s is still there" % path)
            if installed_entries(prefix):
                failures.append("uninstalled: Mordune is still in the list of installed programs")
            packages = check_languages(msi, failures)
            for suffix, name in (("-en", "English"), ("-zh", "Chinese")):
                if suffix not in packages:
                    continue
                msiexec(prefix, "/i", windows_path(packages[suffix]), "/qn")
                check_installed(prefix, version, failures, "installed in " + name, suffix[1:])
                msiexec(prefix, "/x", windows_path(packages[suffix]), "/qn")
                if installed_entries(prefix) or start_menu_folders(prefix):
                    failures.append("uninstalled in %s: Mordune is still in the list of installed programs or "
                                    "the Start menu" % name)
    except (WineError, subprocess.SubprocessError, OSError) as e:
        failures.append(str(e))
    finally:
        wineserver_end(prefix)
    return report("MSI under Wine", failures)


if __name__ == "__main__":
    sys.exit(main())
