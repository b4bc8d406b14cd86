#!/usr/bin/env bash
# Runs every built fuzzer (build/fuzz/*_fuzzer) for SECONDS seconds each, starting from a scratch
# copy of its seed corpus fuzz/corpus/<name>/ (name: the fuzzer's name without "_fuzzer"). Builds
# nothing. Fails when a fuzzer finds a crash, a leak or undefined behaviour; the input that caused
# it is kept in build/fuzz/artifacts/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run_fuzzers.sh SECONDS}
build=build/fuzz
shopt -s nullglob
fuzzers=("$build"/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzzers in $build: build them first (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
  exit 1
fi

# Scratch space in memory when there is some: fuzzers that write their input to a file run faster.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

failed=0
for fuzzer in "${fuzzers[@]}"; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer" _fuzzer)
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -R "fuzz/corpus/$name/." "$corpus/"; fi
  artifacts="$build/artifacts/$name"
  mkdir -p "$artifacts"
  echo "--- $name: ${seconds} s"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" >"$scratch/$name.log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$scratch/$name.log" || true
  else
    failed=1
    tail -n 60 "$scratch/$name.log"
    echo "--- $name FAILED; the input is in $artifacts/" >&2
  fi
done
exit $failed
