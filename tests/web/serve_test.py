#!/usr/bin/python3
"""The server of ./run.sh --web (tools/serve-web.py), started on a free port
of 127.0.0.1 over a copy of the page's files in a folder with a file beside
it that must never be served.

- Each text file of the page and its .wasm, asked by a browser that takes
  gzip, comes compressed (Content-Encoding: gzip), smaller than the file,
  under its own type (the .wasm as application/wasm), and its bytes
  decompressed are the file's; asked by one that does not (no header,
  gzip;q=0, only br), it comes whole under the same type. A HEAD request
  answers with the headers of the GET and no body.
- Files that are compressed already (the icons, the zip) come whole.
- No address reaches beyond the folder: "..", encoded or not, and folders
  of the address before the folder's name, all answer 404 without the
  outside file's bytes.

Usage: serve_test.py WEB_DIR SERVER_SCRIPT
"""

import gzip
import http.client
import os
import shutil
import subprocess
import sys
import tempfile

from lesson_page import report

# The page's files that travel compressed, with their types.
COMPRESSED = [("mordune.html", "text/html"), ("mordune-offline.html", "text/html"),
              ("mordune.wasm", "application/wasm"), ("service-worker.js", "text/javascript"),
              ("mordune.ja.webmanifest", "application/manifest+json")]
# ... and those that do not.
WHOLE = [("icons/mordune-192.png", "image/png"), ("mordune-scorm12.zip", "application/zip")]
# Accept-Encoding headers that do not take gzip (None: no header at all).
NO_GZIP = [None, "identity", "gzip;q=0, deflate", "br", "*;q=0"]
# ... and some that do.
GZIP = ["gzip", "gzip, deflate, br, zstd", "br;q=1.0, gzip;q=0.8", "*", "GZIP"]
SECRET = b"outside the served folder"
# Addresses that would name the file beside the folder.
OUTSIDE = ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2e%2e%2fsecret.txt",
           "/icons/../../secret.txt", "/site/../secret.txt", "//../secret.txt", "/..\\secret.txt",
           "/../site/../secret.txt"]


def start(script, folder):
    """The server over the folder, and its port, read from the address it
    prints."""
    server = subprocess.Popen([sys.executable, script, folder], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    prefix = "http://127.0.0.1:"
    if prefix not in line:
        server.kill()
        raise SystemExit("FAIL: the server printed %r, not its address on 127.0.0.1" % line)
    return server, int(line.split(prefix)[1].split("/")[0])


def ask(port, path, encoding=None, method="GET"):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    # Without an encoding given, no Accept-Encoding at all (http.client
    # would say identity).
    connection.putrequest(method, path, skip_accept_encoding=True)
    if encoding:
        connection.putheader("Accept-Encoding", encoding)
    connection.endheaders()
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response, body


def check_file(port, name, kind, want, compressed, failures):
    for encoding in GZIP + NO_GZIP:
        where = "%s with Accept-Encoding %r" % (name, encoding)
        response, body = ask(port, "/" + name, encoding)
        coded = compressed and encoding in GZIP
        if response.status != 200:
            failures.append("%s: status %d" % (where, response.status))
            continue
        if response.getheader("Content-Type", "").split(";")[0] != kind:
            failures.append("%s: type %r, expected %r" % (where, response.getheader("Content-Type"), kind))
        got_coding = response.getheader("Content-Encoding")
        if got_coding != ("gzip" if coded else None):
            failures.append("%s: Content-Encoding %r" % (where, got_coding))
        if int(response.getheader("Content-Length", "-1")) != len(body):
            failures.append("%s: Content-Length %r for %d bytes" % (where, response.getheader("Content-Length"),
                                                                    len(body)))
        if compressed and "accept-encoding" not in response.getheader("Vary", "").lower():
            failures.append("%s: no Vary: Accept-Encoding" % where)
        if coded:
            if len(body) >= len(want):
                failures.append("%s: %d bytes for a file of %d" % (where, len(body), len(want)))
            try:
                body = gzip.decompress(body)
            except OSError as e:
                failures.append("%s: not gzip: %s" % (where, e))
                continue
        if body != want:
            failures.append("%s: the bytes are not the file's (%d for %d)" % (where, len(body), len(want)))
    # HEAD: the GET's headers, no body.
    for encoding in ("gzip", None):
        get, _ = ask(port, "/" + name, encoding)
        head, body = ask(port, "/" + name, encoding, "HEAD")
        keys = ("Content-Type", "Content-Encoding", "Content-Length")
        if body or [head.getheader(k) for k in keys] != [get.getheader(k) for k in keys]:
            failures.append("%s HEAD with %r: %r, GET %r" % (name, encoding, head.getheaders(), get.getheaders()))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    web_dir, script = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory(prefix="mordune-serve-") as scratch:
        site = os.path.join(scratch, "site")
        for name, _ in COMPRESSED + WHOLE:
            os.makedirs(os.path.dirname(os.path.join(site, name)), exist_ok=True)
            shutil.copyfile(os.path.join(web_dir, name), os.path.join(site, name))
        with open(os.path.join(scratch, "secret.txt"), "wb") as f:
            f.write(SECRET)
        server, port = start(script, site)
        try:
            for name, kind in COMPRESSED + WHOLE:
                with open(os.path.join(site, name), "rb") as f:
                    want = f.read()
                check_file(port, name, kind, want, (name, kind) in COMPRESSED, failures)
            for path in OUTSIDE:
                for encoding in ("gzip", None):
                    response, body = ask(port, path, encoding)
                    if response.status != 404 or SECRET in body or SECRET in gzip_or_plain(body):
                        failures.append("%s: status %d, %d bytes" % (path, response.status, len(body)))
            # A file inside is still found through a ".." that stays inside.
            response, _ = ask(port, "/icons/../mordune.html", "gzip")
            if response.status != 200:
                failures.append("/icons/../mordune.html: status %d" % response.status)
        finally:
            server.terminate()
            server.wait(timeout=30)
    return report("web server", failures)


def gzip_or_plain(body):
    try:
        return gzip.decompress(body)
    except OSError:
        return body


if __name__ == "__main__":
    sys.exit(main())
