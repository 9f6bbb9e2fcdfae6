#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 until interrupted.

usage: serve.py FOLDER [PORT]   (PORT 0 picks a free one)

Prints the page's address on its own line once it is listening. Every answer
tells the browser to check back before reusing it, so that a new build, and
above all a new service worker, is seen on the next visit. Text and the
WebAssembly module go out gzip-compressed to a browser that takes it, as any
web server would send them: a phone on a weak signal waits for bytes.
"""
import functools
import gzip
import http.server
import os
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Keeps the connection for the page's next file, as web hosts do: over
    # HTTP/1.0 each of the first paint's files waited for a connection of its own.
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    # Worth compressing: the rest (pictures) is compressed already.
    compressible = {".wasm", ".js", ".css", ".html", ".json", ".webmanifest", ".svg", ".csv", ".txt"}
    # path -> (modification time, size, compressed bytes), so a file is
    # compressed once per build, not once per request.
    compressed = {}
    compressed_lock = threading.Lock()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        # A folder's address without its slash is redirected by the base class.
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not takes_gzip or os.path.splitext(path)[1] not in self.compressible or not os.path.isfile(path):
            return super().send_head()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Body(body)

    def gzipped(self, path):
        stat = os.stat(path)
        with self.compressed_lock:
            kept = self.compressed.get(path)
            if kept and kept[0] == stat.st_mtime_ns and kept[1] == stat.st_size:
                return kept[2]
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), compresslevel=9, mtime=0)
        with self.compressed_lock:
            self.compressed[path] = (stat.st_mtime_ns, stat.st_size, body)
        return body

    def log_message(self, format, *args):
        pass


class _Body:
    """What send_head answers for copyfile to send: the compressed bytes."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = (self.data, b"") if size < 0 else (self.data[:size], self.data[size:])
        return data

    def close(self):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[2])
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8765
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
