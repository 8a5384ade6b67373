#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when a
# display exists, headless otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target candy
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/candy "$@"
else
  echo "no display: running headless for 600 frames, screenshot in build/play.png"
  exec build/bin/candy --headless --frames 600 --screenshot build/play.png "$@"
fi
