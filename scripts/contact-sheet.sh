#!/usr/bin/env bash
# Writes one PNG with every scene and overlay of the game at 640x960 and at
# 720x1280 (software renderer, fixed seed and clock), so the whole game can be
# looked at at once. Usage: bash scripts/contact-sheet.sh [OUT.png]
# (default build/contact-sheet.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/contact-sheet.png}")
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target candy test_golden
pictures=build/contact-sheet-pictures
rm -rf "$pictures"
for size in 640x960 720x1280; do
  CANDY_TOUR_SIZE=$size CANDY_TOUR_OUT=$PWD/$pictures/$size \
    ctest --test-dir build -R '^Tour/Golden\.SceneLooksAsStored/' -j"$(nproc)" >/dev/null || {
    echo "the tour failed at $size: CANDY_TOUR_SIZE=$size ctest --test-dir build -R Tour/ --output-on-failure" >&2
    exit 1
  }
done
CANDY_SHEET_IN=$PWD/$pictures CANDY_SHEET_OUT=$out SDL_VIDEODRIVER=dummy \
  build/bin/test_golden --gtest_filter='ContactSheet.*' >/dev/null
echo "wrote $out"
