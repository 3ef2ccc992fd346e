#!/bin/sh
# Installs what is missing, builds, and starts the lesson.
#   ./run.sh          the desktop program
#   ./run.sh --web    the page for the browser, served on 127.0.0.1
set -e
cd "$(dirname "$0")"
if [ "$1" = "--web" ]; then
  shift
  tools/ensure-packages.sh cmake ninja-build python3 fonts-ipafont-gothic fonts-ipafont-mincho \
    fonts-wqy-microhei fonts-dejavu-core
  tools/build-web.sh
  # A free port on this machine only, the files compressed as a school's
  # server would send them; the address is printed.
  exec python3 tools/serve-web.py build-web/app
fi
tools/ensure-packages.sh build-essential cmake ninja-build qt6-base-dev libstb-dev gettext python3 \
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-wqy-microhei fonts-dejavu-core
tools/build.sh --target mordune
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "mordune: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
  exit 1
fi
exec build/app/mordune "$@"
