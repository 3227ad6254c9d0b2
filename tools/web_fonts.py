#!/usr/bin/env python3
"""The browser build's fonts, as WOFF2, and the list of them the page reads.

    web_fonts.py FONTS_DIR OUT_DIR TEXT_FILE...

Each face that fonts.txt names as a font of the game is split in two: a subset holding only the
characters of the given texts (the built-in chapter scripts and the game's own captions) and
printable ASCII, which the page loads before it draws any text, and the whole face, which the
page's browser fetches only for a character outside the subset (a name typed in another
alphabet). Each fallback face is made WOFF2 whole. OUT_DIR/web-fonts.json maps each file that
fonts.txt names to its parts: {"file": ..., "range": CSS unicode-range, or null for the page's
own}. A file is made again only when a source is newer.
"""
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def css_ranges(codes):
    """The code points as a CSS unicode-range: U+41-5A, U+2019, ..."""
    codes = sorted(codes)
    parts = []
    i = 0
    while i < len(codes):
        j = i
        while j + 1 < len(codes) and codes[j + 1] == codes[j] + 1:
            j += 1
        parts.append(f"U+{codes[i]:X}" if i == j else f"U+{codes[i]:X}-{codes[j]:X}")
        i = j + 1
    return ", ".join(parts)


def stale(output, sources):
    if not os.path.exists(output):
        return True
    made = os.path.getmtime(output)
    return any(os.path.getmtime(s) > made for s in sources)


def write_whole(source, output):
    font = TTFont(source)
    font.flavor = "woff2"
    font.save(output + ".tmp")
    os.replace(output + ".tmp", output)


def write_subset(source, output, codes):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False  # the page draws at the screen's density, where hints do nothing
    options.name_IDs = ["*"]  # the licence and the face's names stay with it
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(output + ".tmp")
    os.replace(output + ".tmp", output)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    fonts_dir, out_dir, texts = argv[1], argv[2], argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    main_faces, fallbacks = [], []
    with open(os.path.join(fonts_dir, "fonts.txt"), encoding="utf-8") as listing:
        for line in listing:
            words = line.split()
            if len(words) >= 2 and words[0] == "fallback":
                fallbacks.append(words[1])
            elif len(words) >= 2 and words[0].startswith("font_") and words[1] not in main_faces:
                main_faces.append(words[1])

    wanted = set(range(0x20, 0x7F))
    for path in texts:
        with open(path, encoding="utf-8", errors="replace") as text:
            wanted.update(ord(c) for c in text.read() if ord(c) >= 0x20)

    parts = {}
    for name in main_faces + [f for f in fallbacks if f not in main_faces]:
        source = os.path.join(fonts_dir, name)
        stem = os.path.splitext(name)[0]
        whole = stem + ".woff2"
        if stale(os.path.join(out_dir, whole), [source]):
            write_whole(source, os.path.join(out_dir, whole))
        if name not in main_faces:
            parts[name] = [{"file": whole, "range": None}]
            continue
        cmap = set(TTFont(source, lazy=True).getBestCmap())
        story = sorted(wanted & cmap)
        rest = sorted(cmap - set(story))
        part = stem + ".story.woff2"
        if stale(os.path.join(out_dir, part), [source] + texts):
            write_subset(source, os.path.join(out_dir, part), story)
        parts[name] = [{"file": part, "range": css_ranges(story)}]
        if rest:
            parts[name].append({"file": whole, "range": css_ranges(rest)})

    listing = os.path.join(out_dir, "web-fonts.json")
    text = json.dumps(parts, indent=1, sort_keys=True) + "\n"
    if not os.path.exists(listing) or open(listing, encoding="utf-8").read() != text:
        with open(listing, "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv)
