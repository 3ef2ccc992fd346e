#!/usr/bin/python3
"""The Windows build's files: mordune.exe is at most 2 MB with the face of
the figure's labels inside it, imports only Windows' own DLLs (objdump -p),
and carries its manifest (per-monitor DPI awareness v2, Common Controls 6)
and icon; the portable zip holds the program, its licence and how to start
it.

Usage: windows_files_test.py MORDUNE_EXE ZIP_FILE LABEL_FACE_TTF
"""

import re
import subprocess
import sys
import zipfile

MAX_SIZE = 2 * 1024 * 1024
# Windows' own DLLs that a Win32 program may import.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "ole32.dll", "oleaut32.dll",
               "msvcrt.dll", "advapi32.dll", "shell32.dll", "oleacc.dll", "windowscodecs.dll", "uxtheme.dll"}


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    exe, zip_path, face_path = sys.argv[1:]
    failures = []
    data = open(exe, "rb").read()
    if len(data) > MAX_SIZE:
        failures.append("mordune.exe is %d bytes, more than %d" % (len(data), MAX_SIZE))
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], check=True, capture_output=True,
                          text=True).stdout
    dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    if not dlls or dlls - SYSTEM_DLLS:
        failures.append("mordune.exe imports %s, not only Windows' own DLLs" % sorted(dlls - SYSTEM_DLLS or dlls))
    for what, marker in (("per-monitor DPI awareness v2", b"PerMonitorV2"),
                         ("Common Controls 6", b"Microsoft.Windows.Common-Controls"),
                         ("the icon", b"\x89PNG"),
                         ("the labels' face", open(face_path, "rb").read())):
        if marker not in data:
            failures.append("mordune.exe carries no %s" % what)
    with zipfile.ZipFile(zip_path) as z:
        names = sorted(n.split("/", 1)[1] for n in z.namelist() if "/" in n and not n.endswith("/"))
        if names != ["LICENSE.txt", "README.txt", "mordune.exe"]:
            failures.append("the zip holds %s" % names)
        elif z.read([n for n in z.namelist() if n.endswith("/mordune.exe")][0]) != data:
            failures.append("the zip's mordune.exe is not the program built")
    for failure in failures:
        print("FAILED:", failure)
    print("mordune.exe: %d bytes, imports %s" % (len(data), ", ".join(sorted(dlls))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
