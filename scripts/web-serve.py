#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1, as a web server would send it: compressed
with gzip for browsers that ask for it, with the types browsers want for .wasm and .data.

    scripts/web-serve.py FOLDER [PORT]     PORT 0 or none: a free one

Prints the address to open ("serving http://127.0.0.1:PORT/"), then serves until stopped. Only the
files directly in FOLDER are served, never those of its subfolders (the build's own files)."""

import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
}


def make_handler(folder):
    cache = {}
    lock = threading.Lock()

    def compressed(path, stamp):
        with lock:
            hit = cache.get(path)
            if hit and hit[0] == stamp:
                return hit[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=6)
        with lock:
            cache[path] = (stamp, body)
        return body

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_file(head_only=False)

        def do_HEAD(self):
            self.send_file(head_only=True)

        def send_file(self, head_only):
            name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
            ext = os.path.splitext(name)[1]
            path = os.path.join(folder, name)
            if "/" in name or name.startswith(".") or ext not in TYPES or not os.path.isfile(path):
                self.send_error(404)
                return
            stat = os.stat(path)
            gz = "gzip" in self.headers.get("Accept-Encoding", "")
            if gz:
                body = compressed(path, (stat.st_mtime_ns, stat.st_size))
            else:
                with open(path, "rb") as f:
                    body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", TYPES[ext])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            if gz:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            if not head_only:
                self.wfile.write(body)

        def log_message(self, *args):
            pass

    return Handler


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 and sys.argv[2] else 0
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"web-serve: {folder} has no index.html; build it with `make web`")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), make_handler(folder))
    print(f"serving http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
