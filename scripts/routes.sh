#!/usr/bin/env bash
# Plays the whole story once for each romance route and writes what a player reads to
# OUT/ROUTE.txt (default build/routes/), for reading a route end to end.
#
#   scripts/routes.sh [OUT]
#
# Each route is the option taken at every choice, in playing order, grouped by chapter:
# 1 | 2 | 3 | 4 | 5 | 6 | 8 | 9 | 10 | 11 | 12 | 13 | 14.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/routes}
mkdir -p "$out"
declare -A routes=(
  # Every friendly option; the dance with Sophia is the one romance point.
  [friends]="A AA A AAA AA A AAA CB B A A A AA"
  # Sophia at every turn, friendly to Chris.
  [sophia]="B BA A ABA AA A AAA BB A B B C AA"
  # Chris at every turn, friendly to Sophia.
  [chris]="A AB B BAB BB A BAB AA A C A B BB"
  # Both raised, Sophia ahead (both kissed in chapter 4; she leads on the night of chapter 10
  # and stays): 4 to 2.
  [both-sophia-ahead]="B CB A ABB AB B BAC AB A A B A BA"
  # Both raised, Chris ahead: 2 to 4.
  [both-chris-ahead]="B AB B ABB BA A AAA AA A B A B AB"
  # Both raised and level, 2 to 2: both kissed, the dance with Chris, good night at the door.
  [torn]="B CA A ABB AB A BAA AA B B A C AB"
  # One point each: a flirt with Chris, the dance with Sophia, good night to the visitor.
  [tie]="A CB A AAA AB A AAB CB B C B C AA"
  # Friends with Sophia and Chris; a flirt with Anna.
  [anna]="A AA A BAA AA A ABA AB B C A B BA"
  # Flips from one lead to the other at every chance, and asks Chris to stay.
  [flipper]="B BB B ABB BA B BBC AA A A B C AB"
)
for name in "${!routes[@]}"; do
  python3 scripts/transcript.py --to 17 "${routes[$name]// /}" > "$out/$name.txt"
  echo "$out/$name.txt"
done
