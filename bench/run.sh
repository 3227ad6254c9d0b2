#!/usr/bin/env bash
# Runs the benchmarks of a build (default build/release) in a window of their own: a virtual X
# server of this run's, on a display number it picks free, with no sound device needed.
set -euo pipefail
build="${1:-build/release}"
shift || true

# Xvfb writes the display it took to the descriptor it is given, once it accepts clients. The
# screen is tall enough that the game opens its window at the full 800 x 1280.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x1600x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "bench: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$display_file" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(cat "$display_file")"
export SDL_AUDIODRIVER=dummy
"$build/bench/mw_bench" "$@"
