#!/usr/bin/python3
"""Serves the page's folder on this machine only (127.0.0.1), at a free port
unless one is given, as a school's web server would serve it: the page, its
script, its WebAssembly, the service worker and the manifest compressed with
gzip for a browser that accepts it, each under its own type (the
WebAssembly as application/wasm, which lets the browser compile it as it
arrives). What is served is the standard handler's: only files inside the
folder. The address is printed on the first line.

Usage: serve-web.py FOLDER [PORT]
"""

import functools
import gzip
import http.server
import io
import os
import sys
import threading

# The types of the page's files, whatever the machine's own table says.
TYPES = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".json": "application/json", ".css": "text/css"}
# The files that travel compressed: the texts and the WebAssembly (PNG icons
# and the zip are compressed already).
COMPRESSED = frozenset(TYPES)


def accepts_gzip(header):
    """Whether an Accept-Encoding header accepts gzip: named, or by "*",
    with a weight above zero."""
    weights = {}
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        weight = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name:
            weights[name.strip().lower()] = weight
    return weights.get("gzip", weights.get("x-gzip", weights.get("*", 0.0))) > 0


class Compressed:
    """Each file's gzip bytes, made once for each version of the file (its
    modification time and size)."""

    def __init__(self):
        self._lock = threading.Lock()
        self._kept = {}

    def bytes(self, path, stat):
        key = (stat.st_mtime_ns, stat.st_size)
        with self._lock:
            kept = self._kept.get(path)
        if kept and kept[0] == key:
            return kept[1]
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self._lock:
            self._kept[path] = (key, data)
        return data


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    compressed = Compressed()

    def send_head(self):
        # The standard handler maps the address to a file inside the folder
        # and answers everything else (folders, missing files); only a file
        # of a compressed type, asked by a browser that takes gzip, is
        # answered here.
        path = self.translate_path(self.path)
        if os.path.splitext(path)[1].lower() not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        if not accepts_gzip(self.headers.get("Accept-Encoding")):
            self._vary = True
            return super().send_head()
        try:
            stat = os.stat(path)
            data = self.compressed.bytes(path, stat)
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return io.BytesIO(data)

    def end_headers(self):
        # A file of a compressed type sent whole says so too, so that a
        # cache between keeps the two apart.
        if getattr(self, "_vary", False):
            self.send_header("Vary", "Accept-Encoding")
            self._vary = False
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    if not os.path.isdir(folder):
        print("serve-web.py: no folder %s" % folder, file=sys.stderr)
        return 1
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print("The lesson: http://127.0.0.1:%d/mordune.html (Ctrl+C ends)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
