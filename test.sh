#!/bin/sh
# Installs what is missing, builds, and runs every test headless.
set -e
cd "$(dirname "$0")"
tools/ensure-packages.sh build-essential cmake ninja-build qt6-base-dev \
  fonts-ipafont-gothic fonts-ipafont-mincho \
  googletest libgtest-dev libbenchmark-dev \
  xvfb xdotool imagemagick python3-pil x11-utils dbus at-spi2-core python3-pyatspi \
  desktop-file-utils appstream dpkg-dev file groff-base
tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure "$@"
