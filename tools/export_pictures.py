#!/usr/bin/python3
"""Renders every SVG listed in sprites.txt and writes the manifest the game loads.

Backdrops are opaque and go to lossy WebP; everything with transparency goes to PNG,
palette-quantised where that keeps it clean. The manifest gives each frame's real size,
read back from the exported file, and its origin in pixels."""
import os
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

WEBP_QUALITY = "82"


def image_size(path):
    with open(path, "rb") as f:
        head = f.read(40)
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", head[16:24])
    if head[:4] == b"RIFF" and head[8:12] == b"WEBP":
        kind = head[12:16]
        if kind == b"VP8 ":
            w, h = struct.unpack("<HH", head[26:30])
            return w & 0x3FFF, h & 0x3FFF
        if kind == b"VP8L":
            b = head[21:25]
            bits = int.from_bytes(b, "little")
            return (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1
        if kind == b"VP8X":
            w = int.from_bytes(head[24:27], "little") + 1
            h = int.from_bytes(head[27:30], "little") + 1
            return w, h
    raise ValueError(f"{path}: not a PNG or WebP file")


def origin(kind, w, h):
    return {"topleft": (0, 0), "bottom": (w // 2, h), "centre": (w // 2, h // 2),
            "leftmid": (0, h // 2)}[kind]


def export_one(src_dir, out_dir, sprite, frame, fmt):
    svg = os.path.join(src_dir, f"{sprite}_{frame}.svg")
    out = os.path.join(out_dir, f"{sprite}_{frame}.{fmt}")
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "x.png")
        if fmt == "webp":
            # Backdrops are opaque: flattened onto black, so the game can draw them unblended.
            subprocess.run(["rsvg-convert", "-b", "#000000", "-o", png, svg], check=True)
            subprocess.run(["cwebp", "-quiet", "-q", WEBP_QUALITY, "-m", "6", "-sharp_yuv", "-noalpha",
                            png, "-o", out], check=True)
        else:
            subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
            q = os.path.join(tmp, "q.png")
            r = subprocess.run(["pngquant", "--quality", "80-98", "--speed", "1", "--strip", "-o", q, png])
            src = q if r.returncode == 0 else png
            with open(src, "rb") as a, open(out, "wb") as b:
                b.write(a.read())
    return out


def main():
    src_dir = sys.argv[1] if len(sys.argv) > 1 else "assets/pictures/src"
    out_dir = sys.argv[2] if len(sys.argv) > 2 else "assets/pictures"
    rows = []
    with open(os.path.join(src_dir, "sprites.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                sprite, frame, fmt, kind = line.split()
                rows.append((sprite, int(frame), fmt, kind))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        outs = list(pool.map(lambda r: export_one(src_dir, out_dir, r[0], r[1], r[2]), rows))
    with open(os.path.join(out_dir, "manifest.txt"), "w") as f:
        f.write("# sprite frame file width height origin_x origin_y\n")
        for (sprite, frame, fmt, kind), out in zip(rows, outs):
            w, h = image_size(out)
            ox, oy = origin(kind, w, h)
            f.write(f"{sprite} {frame} {os.path.basename(out)} {w} {h} {ox} {oy}\n")


if __name__ == "__main__":
    main()
