#!/bin/sh
# Configures and builds incrementally into build/ (Release), with one job
# per core.
# Configuring again is cheap and lets a later install of the test packages
# be found. Usage: tools/build.sh [cmake --build arguments...]
set -e
cd "$(dirname "$0")/.."
gen=""
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  gen="-G Ninja"
fi
cmake -S . -B build $gen -DCMAKE_BUILD_TYPE=Release >/dev/null
# As many jobs as the machine has cores, unless the caller chose a number.
jobs="--parallel $(nproc 2>/dev/null || echo 2)"
for arg in "$@"; do
  case "$arg" in -j*|--parallel*) jobs="" ;; esac
done
cmake --build build $jobs "$@"
