#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With CI=true (or --full) it also builds and runs the tests under
# AddressSanitizer + UBSan and runs each fuzzer for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

full=0
if [ "${CI:-}" = "true" ] || [ "${1:-}" = "--full" ]; then full=1; fi
jobs=$(nproc)

bash scripts/install-deps.sh

werror=OFF
if [ $full -eq 1 ]; then werror=ON; fi
cmake -S . -B build -DCANDY_WERROR=$werror >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

if [ $full -eq 1 ]; then
  echo "== AddressSanitizer + UBSan =="
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCANDY_SANITIZE=ON -DCANDY_BENCH=OFF \
    -DCANDY_WERROR=ON >/dev/null
  cmake --build build-asan -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

  if compgen -G "fuzz/*.cpp" >/dev/null; then
    echo "== fuzzers =="
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANDY_FUZZ=ON \
      -DCANDY_BENCH=OFF >/dev/null
    for src in fuzz/*.cpp; do
      name=$(basename "$src" .cpp)
      cmake --build build-fuzz -j"$jobs" --target "$name"
      corpus="fuzz/corpus/$name"
      mkdir -p "build-fuzz/corpus-$name"
      args=("build-fuzz/corpus-$name")
      if [ -d "$corpus" ]; then args+=("$corpus"); fi
      "build-fuzz/bin/$name" -max_total_time=30 -rss_limit_mb=2048 "${args[@]}"
    done
  fi
fi
echo "all tests passed"
