#!/usr/bin/env bash
# Builds Mekuri and runs every test: unit and end-to-end tests (Xvfb) in a normal and in an
# AddressSanitizer + UndefinedBehaviorSanitizer build, the end-to-end tests once more under a
# window manager (openbox), the check that the generator reproduces Resource/ byte for byte, the
# fuzzers for a while, and a brief run of every benchmark.
# FUZZ_SECONDS (default 60) sets how long each fuzzer runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

step() { printf '\n=== %s ===\n' "$*"; }

step "build and test (RelWithDebInfo)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

step "end-to-end tests under a window manager (openbox)"
MEKURI_E2E_WINDOW_MANAGER=openbox ctest --preset default -L e2e -j "$jobs"

step "build and test (ASan + UBSan)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --preset asan -j "$jobs"

if [ -x tools/check_resources.sh ]; then
  step "generator reproduces Resource/"
  tools/check_resources.sh
fi

if [ -f fuzz/CMakeLists.txt ]; then
  step "fuzzers (${FUZZ_SECONDS:-60} s each)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  bash fuzz/run_fuzzers.sh "${FUZZ_SECONDS:-60}"
fi

if [ -f bench/CMakeLists.txt ]; then
  step "benchmark smoke test"
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$jobs"
  ctest --test-dir build/bench --output-on-failure
fi

step "all tests passed"
