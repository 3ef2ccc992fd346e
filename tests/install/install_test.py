#!/usr/bin/python3
"""Installs mordune into a scratch prefix and checks what arrives there.

`cmake --install` into SCRATCH/prefix (emptied first); then every file is checked
where a desktop, a software centre or man would look for it, with the
validators they use: desktop-file-validate (the desktop entry, with an
action per problem's exploration named in every language), appstreamcli (without network,
with its pedantic hints, and none may be found),
groff's warnings for the manual page.

Usage: install_test.py CMAKE BUILD_DIR SCRATCH VERSION SOURCE_DIR
"""

import glob
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

from installed_files import (BINARY, DESKTOP_ENTRY, DESKTOP_ID, ICONS, MAN_PAGE, METAINFO,
                             WINDOW_CLASS, desktop_entry, desktop_groups, env_without_display, missing_files,
                             missing_tools, run)

try:
    from PIL import Image
except ImportError:
    Image = None

# The validator's options: no network, and every hint, down to the pedantic
# ones. The metainfo must pass with none at all.
APPSTREAM_OPTIONS = ["--no-net", "--pedantic"]

# Screenshots in metainfo must be web addresses. The metainfo written with a
# screenshot folder is checked with this reserved name, which never resolves;
# the validator runs without network.
SCREENSHOT_URL = "https://screenshots.invalid/mordune/"

TITLE = "「Kelvaro」プログラムのための予備知識"


def catalogue_of(source_dir, code):
    """po/<code>.po's translations."""
    sys.path.insert(0, os.path.join(source_dir, "tools"))
    import catalogue
    return catalogue.translations(os.path.join(source_dir, "po", code + ".po"))


def translated(source_dir, text):
    """{code: the text in that language} for every catalogue po/<code>.po but
    English's (the installed files' untranslated language) and Japanese,
    as written."""
    sys.path.insert(0, os.path.join(source_dir, "tools"))
    import catalogue
    found = {"ja": text}
    for po in glob.glob(os.path.join(source_dir, "po", "*.po")):
        code = os.path.basename(po)[:-3]
        if code != "en":
            found[code] = catalogue.translations(po).get((None, text))
    return found


def check_binary(prefix, version):
    binary = os.path.join(prefix, BINARY)
    # No display: --version must not open one.
    rc, out = run([binary, "--version"], env=env_without_display())
    if rc != 0 or out != "mordune %s\n" % version:
        return ["%s --version: exit code %d, output %r" % (BINARY, rc, out)]
    return []


def check_desktop_entry(prefix, source_dir):
    failures = []
    entry = desktop_entry(prefix)
    if entry.get("Exec", "").split()[:1] != [os.path.basename(BINARY)]:
        failures.append("Exec=%s does not start %s" % (entry.get("Exec"), BINARY))
    names = {os.path.splitext(os.path.basename(path))[0] for path in ICONS}
    if names != {entry.get("Icon")} or entry.get("Icon") != DESKTOP_ID:
        failures.append("Icon=%s, but the installed icons are %s" % (entry.get("Icon"), sorted(names)))
    if entry.get("StartupWMClass") != WINDOW_CLASS:
        failures.append("StartupWMClass=%s, but the window class is %s"
                        % (entry.get("StartupWMClass"), WINDOW_CLASS))
    # In English, the untranslated text, and in every other language from its catalogue.
    wanted = [("Name", "Groundwork for the Kelvaro program")]
    for key, text in (("Name", TITLE), ("GenericName", "図形の学習"), ("Keywords", "図形;幾何;長方形;対角線;面積;単位;")):
        wanted += [("%s[%s]" % (key, code), want) for code, want in sorted(translated(source_dir, text).items())]
    for key, want in wanted:
        if entry.get(key) != want:
            failures.append("%s=%s, expected %s" % (key, entry.get(key), want))
    failures += check_desktop_actions(prefix, source_dir)
    rc, out = run(["desktop-file-validate", os.path.join(prefix, DESKTOP_ENTRY)])
    if rc != 0 or out.strip():
        failures.append("desktop-file-validate, exit code %d:\n%s" % (rc, out))
    return failures


def exploration_names(source_dir):
    """Each problem's exploration's name, by problem, as the lesson writes it."""
    sys.path.insert(0, os.path.join(source_dir, "tests", "e2e"))
    from lesson_steps import lesson_texts
    texts = lesson_texts(os.path.join(source_dir, "lesson", "exploration_names.h"))
    problems = sorted(int(name[len("kExploreName"):]) for name in texts if re.fullmatch(r"kExploreName\d+", name))
    return [texts["kExploreName%d" % problem] for problem in problems]


def check_desktop_actions(prefix, source_dir):
    """An action per problem, in the problems' order, that opens its
    exploration and is named in English and in every other language."""
    failures = []
    groups = desktop_groups(prefix)
    names = exploration_names(source_dir)
    ids = ["explore%d" % problem for problem in range(1, len(names) + 1)]
    if not names or desktop_entry(prefix).get("Actions") != "".join(i + ";" for i in ids):
        failures.append("Actions=%s, expected %s" % (desktop_entry(prefix).get("Actions"), ids))
    listed = [g[len("Desktop Action "):] for g in groups.sections() if g.startswith("Desktop Action ")]
    if listed != ids:
        failures.append("the desktop entry's action groups are %s, expected %s" % (listed, ids))
    english = catalogue_of(source_dir, "en")
    for problem, (action, name) in enumerate(zip(ids, names), 1):
        section = "Desktop Action " + action
        group = groups[section] if section in groups else {}
        wanted = [("Exec", "%s --explore %d" % (os.path.basename(BINARY), problem)), ("Icon", DESKTOP_ID),
                  ("Name", english.get((None, name)))]
        wanted += [("Name[%s]" % code, want) for code, want in sorted(translated(source_dir, name).items())]
        for key, want in wanted:
            if not want or group.get(key) != want:
                failures.append("[Desktop Action %s] %s=%s, expected %s" % (action, key, group.get(key), want))
    return failures


def check_icons(prefix):
    failures = []
    for path, size in ICONS.items():
        full = os.path.join(prefix, path)
        if size is None:
            root = ET.parse(full).getroot()
            if root.tag != "{http://www.w3.org/2000/svg}svg":
                failures.append("%s is not an SVG picture" % path)
            continue
        with Image.open(full) as img:
            if img.format != "PNG" or img.size != (size, size):
                failures.append("%s is a %s picture of %s, expected PNG %dx%d"
                                % (path, img.format, img.size, size, size))
    return failures


def appstream_issues(args):
    """appstreamcli's findings, one line each ("W: id:line: tag ..."), or its failure."""
    rc, out = run(["appstreamcli"] + args)
    issues = [line for line in out.splitlines() if line[:3] in ("E: ", "W: ", "I: ", "P: ")]
    if rc != 0 and not issues:
        issues = ["exit code %d: %s" % (rc, out.strip())]
    return issues


def check_metainfo(prefix, version, cmake, source_dir, scratch):
    failures = []
    # validate-tree also looks for the desktop entry that the metainfo launches.
    issues = appstream_issues(["validate-tree"] + APPSTREAM_OPTIONS + [prefix])
    if issues:
        failures.append("appstreamcli validate-tree --pedantic:\n    " + "\n    ".join(issues))

    root = ET.parse(os.path.join(prefix, METAINFO)).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    names = {e.get(lang): e.text for e in root.findall("name")}
    if names != {None: "Groundwork for the Kelvaro program", **translated(source_dir, TITLE)}:
        failures.append("the metainfo's names are %s" % names)
    japanese = [e for e in root.iter() if e.get(lang) == "ja"]
    if len(japanese) < 8:
        failures.append("the metainfo has %d texts in Japanese, expected the name, the summary, the description "
                        "and the captions" % len(japanese))
    ids = {"component id": root.findtext("id"), "launchable": root.findtext("launchable")}
    wanted = {"component id": DESKTOP_ID, "launchable": DESKTOP_ID + ".desktop"}
    if ids != wanted:
        failures.append("the metainfo names %s, expected %s" % (ids, wanted))
    releases = root.findall("releases/release")
    newest = releases[0].get("version") if releases else None
    if newest != version:
        failures.append("the metainfo's newest release is %s, the project's version %s" % (newest, version))

    # Written with a screenshot folder, the metainfo names the pictures of docs/.
    packaging = os.path.join(source_dir, "packaging")
    with_shots = os.path.join(scratch, "with-screenshots.metainfo.xml")
    rc, out = run([cmake, "-DTEMPLATE=" + os.path.join(packaging, "mordune.metainfo.xml.in"),
                   "-DOUTPUT=" + with_shots, "-DSCREENSHOT_URL=" + SCREENSHOT_URL,
                   "-DMORDUNE_DESKTOP_ID=" + DESKTOP_ID,
                   "-P", os.path.join(packaging, "metainfo.cmake")])
    if rc != 0:
        return failures + ["writing the metainfo with screenshots failed:\n" + out]
    issues = appstream_issues(["validate"] + APPSTREAM_OPTIONS + [with_shots])
    if issues:
        failures.append("appstreamcli validate --pedantic with screenshots:\n    " + "\n    ".join(issues))
    images = [e.text for e in ET.parse(with_shots).getroot().iter("image")]
    expected = [SCREENSHOT_URL + "problem%d.png" % n for n in (1, 2, 3)]
    if images != expected:
        failures.append("screenshots %s, expected %s" % (images, expected))
    for name in (url.rsplit("/", 1)[1] for url in images):
        if not os.path.isfile(os.path.join(source_dir, "docs", name)):
            failures.append("the screenshot %s is not in docs/" % name)
    return failures


def check_man_page(prefix):
    # -ww: every warning; -z: no output. Warnings are typos in the macros.
    rc, out = run(["groff", "-man", "-Tutf8", "-K", "utf8", "-ww", "-z", os.path.join(prefix, MAN_PAGE)])
    if rc != 0 or out.strip():
        return ["groff on %s, exit code %d:\n%s" % (MAN_PAGE, rc, out)]
    return []


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    cmake, build_dir, scratch, version, source_dir = sys.argv[1:]
    prefix = os.path.join(scratch, "prefix")
    missing = missing_tools(["desktop-file-validate", "appstreamcli", "groff"])
    if Image is None:
        missing.append("PIL")
    if missing:
        # ./test.sh installs these; a missing one is a broken install step.
        print("FAIL: missing %s (Debian packages desktop-file-utils, appstream, groff-base, python3-pil)"
              % ", ".join(missing))
        return 1

    shutil.rmtree(prefix, ignore_errors=True)
    rc, out = run([cmake, "--install", build_dir, "--prefix", prefix])
    if rc != 0:
        print("FAIL: cmake --install, exit code %d:\n%s" % (rc, out))
        return 1
    missing = missing_files(prefix)
    if missing:
        print("FAIL: not installed: " + ", ".join(missing))
        return 1

    failures = (check_binary(prefix, version) + check_desktop_entry(prefix, source_dir) + check_icons(prefix)
                + check_metainfo(prefix, version, cmake, source_dir, scratch)
                + check_man_page(prefix))
    if failures:
        print("FAILED (%d):" % len(failures))
        for f in failures:
            print("  " + f)
        return 1
    print("installed into %s: all checks passed" % prefix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
