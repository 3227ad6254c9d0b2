#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time: scripts/fuzz.sh save|story SECONDS BUILD_DIR
#
# It first runs every kept input (the seeds, tests/fuzz/regressions/TARGET and the corpus the
# earlier runs grew in BUILD_DIR), then mutates them with the format's dictionary. A crash, a
# sanitizer report, a hang past 10 s, more than 2 GB of memory or a broken property stops it
# with its input saved in BUILD_DIR/fuzz-artifacts; copy that input to tests/fuzz/regressions/
# TARGET once the fault is mended, so that it stays mended.
set -euo pipefail
target=$1
seconds=$2
build=$3
root="$(cd "$(dirname "$0")/.." && pwd)"
case "$target" in
  save) seeds="$root/tests/fuzz/seeds/save" ;;
  story) seeds="$root/assets/story" ;;
  *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac
corpus="$build/fuzz-corpus/$target"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
log="$build/fuzz-$target.log"
status=0
"$build/tests/fuzz/mw_fuzz_$target" "$corpus" "$seeds" "$root/tests/fuzz/regressions/$target" \
  -dict="$root/tests/fuzz/$target.dict" -max_total_time="$seconds" -max_len=65536 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=1 \
  -artifact_prefix="$artifacts/$target-" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "fuzz_$target: failed; the input is in $artifacts" >&2
  exit "$status"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz_$target: $runs runs in $seconds s, corpus of $(ls "$corpus" | wc -l) inputs, no fault"
