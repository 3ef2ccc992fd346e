#!/bin/sh
# Builds the lesson for Windows into build-windows/ with Debian's mingw-w64
# cross compiler: build-windows/app/mordune.exe, one static program, and the
# toolkit-free test programs, which run under Wine.
# Usage: tools/build-windows.sh [cmake --build arguments...]
set -e
cd "$(dirname "$0")/.."
tools/ensure-packages.sh g++-mingw-w64-x86-64-posix googletest wixl libstb-dev gettext
gen=""
if [ ! -f build-windows/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  gen="-G Ninja"
fi
cmake -S . -B build-windows $gen -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
jobs="--parallel $(nproc 2>/dev/null || echo 2)"
for arg in "$@"; do
  case "$arg" in -j*|--parallel*) jobs="" ;; esac
done
cmake --build build-windows $jobs "$@"
