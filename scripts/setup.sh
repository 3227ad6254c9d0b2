#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; with
# `bench`, also those the benchmarks need (a virtual X server to open their windows in).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfribidi-dev
  libfreetype-dev libharfbuzz-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # The browser build: Emscripten, with the acorn its optimiser needs; ffmpeg makes the AAC
  # tracks and the icons; node serves the page and runs the browser tests.
  emscripten node-acorn ffmpeg nodejs
  # and fontTools with brotli make its WOFF2 fonts.
  python3-fonttools python3-brotli
)
if [ "${1:-}" = bench ]; then
  packages+=(xvfb)
fi
# The browser the browser tests run in. Where it cannot be had they are skipped, saying so.
optional=(chromium)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_optional=()
for p in "${optional[@]}"; do
  installed "$p" || missing_optional+=("$p")
done
# npm comes with some builds of node; Debian's own node needs Debian's npm.
if ! command -v npm >/dev/null 2>&1 && ! installed npm; then
  missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for p in "${missing_optional[@]}"; do
  echo "Installing: $p"
  $sudo apt-get install -y -qq --no-install-recommends "$p" ||
    echo "setup: $p cannot be installed here; the tests that need it will be skipped"
done
