#!/bin/sh
# Builds the lesson for the browser into build-web/ with Emscripten: a folder
# of static files, build-web/app/mordune.html with its script and .wasm.
# Usage: tools/build-web.sh [cmake --build arguments...]
set -e
cd "$(dirname "$0")/.."
tools/ensure-packages.sh emscripten node-acorn libstb-dev gettext
# Emscripten's JavaScript tools need Debian's node modules (acorn) also when
# another node comes first on the path.
if [ -d /usr/share/nodejs ]; then
  NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export NODE_PATH
fi
gen=""
if [ ! -f build-web/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  gen="-G Ninja"
fi
emcmake cmake -S . -B build-web $gen -DCMAKE_BUILD_TYPE=Release >/dev/null
case " $* " in
  *" -j"*|*" --parallel"*) cmake --build build-web "$@" ;;
  *) cmake --build build-web --parallel "$(nproc 2>/dev/null || echo 2)" "$@" ;;
esac
