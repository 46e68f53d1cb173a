#!/usr/bin/env python3
"""Lays out web-dist: the page alone, as a server should offer it.

    tools/make_web_dist.py --build BUILD_DIR --out DIR

From the browser build's folder it takes the page, its program (.js, .wasm), its packed
data and the word meanings; the web app manifest and the service worker from src/browser;
the app icons from dist/icons. The page gets the files' sizes (for its progress bar) and
the name of the service worker; the service worker gets the build's id, made from the
contents of every file, and the list of files it keeps for offline play. Beside each file
that compresses goes a .gz copy (PNG pictures and the gzipped meanings are left as they
are), for tools/serve_web.py to send to a browser that accepts gzip.
"""
import argparse
import gzip
import hashlib
import json
import shutil
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAM = ["lexideck.html", "lexideck.js", "lexideck.wasm", "lexideck.data", "meanings.txt.gz", "icon.png"]
ICONS = ["lexideck-192.png", "lexideck-512.png", "lexideck-maskable-192.png", "lexideck-maskable-512.png"]
WORKER = "sw.js"
# Downloaded by the page itself, with their bytes counted.
COUNTED = ["lexideck.js", "lexideck.wasm", "lexideck.data"]
ALREADY_COMPRESSED = (".png", ".gz")


def gather(build):
    files = {name: (build / name).read_bytes() for name in PROGRAM}
    files["manifest.webmanifest"] = (ROOT / "src/browser/manifest.webmanifest").read_bytes()
    for icon in ICONS:
        files["icons/" + icon] = (ROOT / "dist/icons" / icon).read_bytes()
    return files


def build_id(files, worker):
    digest = hashlib.sha256(worker)
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + hashlib.sha256(files[name]).digest())
    return digest.hexdigest()[:16]


def fill(text, mark, value):
    if text.count(mark) != 1:
        raise SystemExit(f"make_web_dist.py: {mark} should be there once")
    return text.replace(mark, value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()

    files = gather(args.build)
    worker = (ROOT / "src/browser" / WORKER).read_bytes()
    build = build_id(files, worker)
    dist = {"sizes": {name: len(files[name]) for name in COUNTED}, "worker": WORKER, "build": build}
    page = fill(files["lexideck.html"].decode(), "/*@LEXIDECK_DIST@*/", json.dumps(dist)[1:-1])
    files["lexideck.html"] = page.encode()
    kept = json.dumps(sorted(files))[1:-1]
    text = fill(fill(worker.decode(), "@LEXIDECK_BUILD@", build), "/*@LEXIDECK_FILES@*/", kept)
    files[WORKER] = text.encode()

    if args.out.exists():
        shutil.rmtree(args.out)
    for name, data in files.items():
        path = args.out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        if not name.endswith(ALREADY_COMPRESSED):
            path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    print(f"make_web_dist.py: {args.out} (build {build})")


if __name__ == "__main__":
    main()
