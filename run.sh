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
  # A free port on this machine only; the address is printed.
  exec python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print("The lesson: http://127.0.0.1:%d/mordune.html (Ctrl+C ends)" % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
' build-web/app
fi
tools/ensure-packages.sh build-essential cmake ninja-build qt6-base-dev libstb-dev gettext python3 \
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-wqy-microhei fonts-dejavu-core
tools/build.sh --target mordune
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "mordune: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
  exit 1
fi
exec build/app/mordune "$@"
