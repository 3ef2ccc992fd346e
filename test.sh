#!/bin/sh
# Installs what is missing, builds, and runs every test headless.
set -e
cd "$(dirname "$0")"
tools/ensure-packages.sh build-essential cmake ninja-build qt6-base-dev libstb-dev gettext python3 \
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-wqy-microhei fonts-dejavu-core \
  googletest libgtest-dev libbenchmark-dev libfontconfig-dev \
  xvfb xdotool imagemagick python3-pil x11-utils openbox weston qt6-wayland dbus at-spi2-core python3-pyatspi \
  desktop-file-utils appstream dpkg-dev file groff-base poppler-utils \
  clang-16 libclang-rt-16-dev \
  chromium chromium-driver python3-selenium webkit2gtk-driver \
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine wixl msitools
# The SCORM run time the package is tested in, from the npm registry, into
# the build tree only (npm comes with the machine's Node.js, or from Debian).
command -v npm >/dev/null 2>&1 || tools/ensure-packages.sh npm
tools/ensure-npm-package.sh build/npm scorm-again 3.4.3
# The checkers the page is tested by, each in a folder of its own (npm
# keeps in a folder only the package it last installed there).
tools/ensure-npm-package.sh build/npm-axe axe-core 4.10.3
tools/ensure-npm-package.sh build/npm-lighthouse lighthouse 12.2.3
tools/build.sh
# The lesson for the browser, which the web test below opens in Chromium.
tools/build-web.sh
# The lesson for Windows, which the tests below run under Wine.
tools/build-windows.sh
# The tests run side by side, up to half the machine's cores and at most
# eight; the Windows tests share one Wine prefix and take turns on it.
jobs=$(( $(nproc 2>/dev/null || echo 2) / 2 ))
[ "$jobs" -lt 1 ] && jobs=1
[ "$jobs" -gt 8 ] && jobs=8
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"

# The unit tests again, and the fuzz target's inputs, built by clang 16 with
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own.
# The compiler and generator are chosen when the folder is first configured.
cd ..
first=""
if [ ! -f build-sanitize/CMakeCache.txt ]; then
  first="-DCMAKE_CXX_COMPILER=clang++-16"
  if command -v ninja >/dev/null 2>&1; then first="$first -G Ninja"; fi
fi
cmake -S . -B build-sanitize $first -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORDUNE_SANITIZE=ON >/dev/null
cmake --build build-sanitize --target unit_tests --parallel "$(nproc 2>/dev/null || echo 2)"
cd build-sanitize
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"
