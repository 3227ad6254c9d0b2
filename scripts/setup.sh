#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; with
# `bench`, also those the benchmarks need (a virtual X server to open their windows in).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfribidi-dev
  libfreetype-dev libharfbuzz-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = bench ]; then
  packages+=(xvfb)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
