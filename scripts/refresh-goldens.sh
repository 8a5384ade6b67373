#!/usr/bin/env bash
# Redraws the golden pictures in tests/golden/pictures/ after an intended
# change of the game's looks; look at them (git diff shows which changed)
# before committing. Usage: bash scripts/refresh-goldens.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target test_golden
rm -f tests/golden/pictures/*.png
CANDY_GOLDEN_REFRESH=1 ctest --test-dir build -R '^Tour/Golden\.SceneLooksAsStored/' -j"$(nproc)" --output-on-failure
ctest --test-dir build -R '^Tour/Golden\.SceneLooksAsStored/' -j"$(nproc)" >/dev/null
echo "refreshed $(ls tests/golden/pictures/*.png | wc -l) pictures in tests/golden/pictures/"
