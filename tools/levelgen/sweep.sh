#!/bin/bash
# Plays every level of the sample pack with the greedy player of the tests
# (tests/play_greedy) and prints the table of results: one row per level,
# the endless modes first. Usage: tools/levelgen/sweep.sh [BUILD] [SEED]
# BUILD is the build folder (default build), SEED the player's seed (default 1).
set -euo pipefail
build=${1:-build}
seed=${2:-1}
bin="$build/bin/test_play_greedy"
[ -x "$bin" ] || { echo "no $bin: build the tests first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Six slices side by side; each prints its rows in level order.
slices=("-2 25" "26 52" "53 79" "80 106" "107 133" "134 159")
for i in "${!slices[@]}"; do
  read -r from to <<<"${slices[$i]}"
  SWEEP_SEED=$seed SWEEP_FROM=$from SWEEP_TO=$to "$bin" --gtest_also_run_disabled_tests \
    --gtest_filter='GreedySweep.DISABLED_EveryLevel' >"$out/$i.log" 2>&1 &
done
wait
echo "| level | result | chains | seconds | progress |"
echo "|---|---|---|---|---|"
for i in "${!slices[@]}"; do grep '^| ' "$out/$i.log"; done
