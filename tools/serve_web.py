#!/usr/bin/env python3
"""Serves the browser build's web-dist folder, and nothing else.

    tools/serve_web.py [--dir DIR] [--port 8000] [--bind 127.0.0.1]

DIR defaults to build/web/web-dist (the web preset's). Only this machine can reach it
unless --bind 0.0.0.0 is given, which lets a phone on the same network open
http://<this machine's address>:PORT/. A file with a .gz copy beside it goes out as that
copy, with Content-Encoding: gzip, to a browser that accepts gzip. Every answer may be
kept by the browser but is checked again at its next use (Cache-Control: no-cache, with
Last-Modified), so a new build is seen at once and an unchanged file is not sent again.
--port 0 takes a free port; the first line printed names the address served.
"""
import argparse
import email.utils
import http.server
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".gz": "application/gzip", ".png": "image/png",
    ".webmanifest": "application/manifest+json", ".json": "application/json", ".svg": "image/svg+xml",
}
PAGE = "/lexideck.html"


class Handler(http.server.BaseHTTPRequestHandler):
    root: Path

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path == "/":
            self.send_response(302)
            self.send_header("Location", PAGE)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        file = self.file_for(path)
        if file is None:
            self.send_error(404)
            return
        gzipped = file.with_name(file.name + ".gz")
        compressed = (file.suffix != ".gz" and gzipped.is_file() and
                      "gzip" in self.headers.get("Accept-Encoding", ""))
        sent = gzipped if compressed else file
        stat = sent.stat()
        modified = email.utils.formatdate(int(stat.st_mtime), usegmt=True)
        if self.headers.get("If-Modified-Since") == modified:
            self.send_response(304)
            self.common_headers(modified)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        if compressed:
            self.send_header("Content-Encoding", "gzip")
        self.common_headers(modified)
        self.end_headers()
        if send_body:
            with open(sent, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def common_headers(self, modified):
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")

    def file_for(self, path):
        """The regular file under the served folder that the path names, or None."""
        from urllib.parse import unquote
        relative = unquote(path).lstrip("/")
        if not relative or "\0" in relative:
            return None
        file = (self.root / relative).resolve()
        if self.root not in file.parents or not file.is_file():
            return None
        return file

    def log_message(self, format, *args):
        if os.environ.get("LEXIDECK_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", type=Path, default=ROOT / "build/web/web-dist")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1",
                        help="address to listen on (0.0.0.0: also a phone on the same network)")
    args = parser.parse_args()
    root = args.dir.resolve()
    if not (root / "lexideck.html").is_file():
        sys.exit(f"serve_web.py: no lexideck.html in {root}; build the web preset first")
    Handler.root = root
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    host, port = server.server_address[:2]
    print(f"serve_web.py: http://{host}:{port}{PAGE} serves {root}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
