#!/bin/sh
# Rebuilds every shipped asset from its source in this repository:
#   fonts     tools/build_fonts.py   Debian's Noto fonts, copied or subset  -> assets/fonts/
#   pictures  tools/pictures.py      SVG sources                            -> assets/pictures/src/
#             tools/export_pictures.py  PNG / WebP exports + manifest.txt   -> assets/pictures/
#   music     tools/music.py         MIDI written from the note lists       -> assets/audio/src/
#             tools/loop_audio.py    fluidsynth render, loop fold, OGG      -> assets/audio/
#   sounds    tools/sounds.sh        sox synthesis                          -> assets/audio/
# Usage: tools/build_assets.sh [fonts|pictures|music|sounds]...   (no argument: all of them)
# Needs Debian's: fonts-noto-core fonts-noto-cjk python3-fonttools python3-numpy librsvg2-bin
# webp pngquant libharfbuzz-bin fluidsynth fluid-soundfont-gm sox vorbis-tools.
set -eu
cd "$(dirname "$0")/.."
PY=/usr/bin/python3

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "build_assets: missing $tool (see the package list at the top of $0)" >&2; exit 1; }
    done
}

fonts() {
    need "$PY"
    "$PY" tools/build_fonts.py assets/fonts
}

pictures() {
    need "$PY" rsvg-convert cwebp pngquant hb-shape
    rm -f assets/pictures/src/*.svg assets/pictures/*.png assets/pictures/*.webp
    "$PY" tools/pictures.py assets/pictures/src
    "$PY" tools/export_pictures.py assets/pictures/src assets/pictures
}

music() {
    need "$PY" fluidsynth oggenc oggdec
    [ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || { echo "build_assets: install fluid-soundfont-gm" >&2; exit 1; }
    mkdir -p assets/audio/src
    "$PY" tools/music.py assets/audio/src
    "$PY" tools/loop_audio.py assets/audio/src assets/audio
}

sounds() {
    need sox oggenc
    sh tools/sounds.sh assets/audio 2>&1 | grep -v -e 'surround channel mask' -e 'blindly mapping' -e 'Skipping chunk' >&2 || true
}

steps=${*:-fonts pictures music sounds}
for step in $steps; do
    case $step in
        fonts|pictures|music|sounds) echo "== $step"; $step ;;
        *) echo "build_assets: unknown step $step" >&2; exit 2 ;;
    esac
done
echo "== shipped size"
du -cb assets/pictures/*.png assets/pictures/*.webp assets/pictures/manifest.txt \
    assets/audio/*.ogg assets/fonts/* | tail -1
