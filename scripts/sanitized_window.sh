#!/usr/bin/env bash
# Opens the debug build (AddressSanitizer and LeakSanitizer) in a window, with the leak report
# at exit limited to the game's own: the leaks of system libraries are suppressed
# (tools/lsan.supp), and Mesa's GL driver is kept loaded until exit, since what it allocated
# can no longer be named once SDL has unloaded it. Arguments go to the game.
#
#   cmake --preset debug && cmake --build --preset debug
#   scripts/sanitized_window.sh [--frames N] [...]
set -euo pipefail
cd "$(dirname "$0")/.."
asan=$(gcc -print-file-name=libasan.so)
# Mesa's drivers are one library under many names, so keeping one loaded keeps whichever runs.
dri=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
export LD_PRELOAD="${asan}${dri:+:$dri}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec build/debug/midnight-whistle "$@"
