#!/bin/sh
# Installs what is missing, builds, and starts the lesson.
set -e
cd "$(dirname "$0")"
tools/ensure-packages.sh build-essential cmake ninja-build qt6-base-dev \
  fonts-ipafont-gothic fonts-ipafont-mincho
tools/build.sh --target mordune
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "mordune: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
  exit 1
fi
exec build/app/mordune "$@"
