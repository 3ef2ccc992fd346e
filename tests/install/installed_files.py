"""What an installation of mordune holds, for the install and package tests.

Paths are relative to the installation prefix, as GNUInstallDirs lays them
out on Linux.
"""

import configparser
import os
import shutil
import subprocess

# The reverse-DNS id that names the desktop entry, the metainfo and the
# icons; the command and its manual page keep the program's name.
DESKTOP_ID = "io.github.mordune.mordune"
# The window class the program's windows carry, as StartupWMClass names it.
WINDOW_CLASS = "mordune"

BINARY = "bin/mordune"
DESKTOP_ENTRY = "share/applications/%s.desktop" % DESKTOP_ID
METAINFO = "share/metainfo/%s.metainfo.xml" % DESKTOP_ID
MAN_PAGE = "share/man/man1/mordune.1"
ICONS = {  # path -> size in pixels, None for the scalable one
    "share/icons/hicolor/scalable/apps/%s.svg" % DESKTOP_ID: None,
    "share/icons/hicolor/48x48/apps/%s.png" % DESKTOP_ID: 48,
    "share/icons/hicolor/256x256/apps/%s.png" % DESKTOP_ID: 256,
}
FILES = [BINARY, DESKTOP_ENTRY, METAINFO, MAN_PAGE, "share/doc/mordune/LICENSE"] + list(ICONS)


def missing_files(prefix):
    return [f for f in FILES if not os.path.isfile(os.path.join(prefix, f))]


def desktop_groups(prefix):
    """The groups of the installed desktop entry, by name."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(os.path.join(prefix, DESKTOP_ENTRY), encoding="utf-8")
    return parser


def desktop_entry(prefix):
    """The [Desktop Entry] group of the installed desktop entry."""
    return desktop_groups(prefix)["Desktop Entry"]


def run(args, **kwargs):
    """Runs a tool; returns its exit code and its output, stdout and stderr together."""
    res = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         timeout=120, **kwargs)
    return res.returncode, res.stdout.decode(errors="replace")


def missing_tools(tools):
    return [t for t in tools if shutil.which(t) is None]


def env_without_display():
    return {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
