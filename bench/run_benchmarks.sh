#!/usr/bin/env bash
# Benchmarks: runs every benchmark under its own Xvfb with the real X11 backend and prints the
# figures as one table next to their targets.
#
#   bench/run_benchmarks.sh [--smoke] [--only NAME] [--build-dir DIR] [--profile DIR]
#
# Build first: cmake --preset bench && cmake --build --preset bench. NAME is one of micro,
# frame-cost, pacing, soak, startup, latency, side-by-side, changes. --smoke runs each benchmark
# once, briefly, so that none of them rots; its figures mean nothing and no verdict fails it.
# Without --smoke the figures are the real ones (about 3 minutes; the side-by-side ratios are
# measured interleaved, but the absolute figures want an otherwise quiet machine). --profile DIR
# also leaves, per pointer state, a `perf record` of the program, of the bare loop and of the X
# server in DIR (side-by-side only). The script fails only when a benchmark does not run to its end.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build/bench"
SMOKE=0
ONLY=""
PROFILE=""
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) SMOKE=1 ;;
    --only) ONLY=$2; shift ;;
    --build-dir) BUILD=$(cd "$2" && pwd); shift ;;
    --profile) mkdir -p "$2"; PROFILE=$(cd "$2" && pwd); shift ;;
    *) echo "usage: $0 [--smoke] [--only NAME] [--build-dir DIR] [--profile DIR]" >&2; exit 2 ;;
  esac
  shift
done

for binary in mekuri bench/mekuri_bench_micro bench/mekuri_bench_loop bench/mekuri_bench_startup \
  bench/mekuri_bench_latency bench/mekuri_bench_bare bench/mekuri_bench_side \
  bench/mekuri_bench_changes; do
  [ -x "$BUILD/$binary" ] || { echo "not built: $BUILD/$binary" >&2; exit 2; }
done
for tool in Xvfb strace; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
if [ -n "$PROFILE" ]; then command -v perf >/dev/null || { echo "missing: perf" >&2; exit 2; }; fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mekuri-bench-XXXXXX")
XVFB_PID=
cleanup() {
  if [ -n "$XVFB_PID" ]; then
    kill -TERM "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A private runtime directory: the single-instance lock of these runs meets no other program.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset SDL_VIDEODRIVER

# Xvfb on a display it picks itself, with a black root so that an unpainted window reads black;
# -noreset, so that a program started just as the previous one has left finds the display.
mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$WORK/displayfd" \
  >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
if ! read -r -t 10 number <"$WORK/displayfd"; then
  echo "Xvfb did not start" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# The program's folder for the unpaced soak: the demo's Resource/ with FPS 0.
SOAK_FOLDER="$WORK/unpaced"
mkdir -p "$SOAK_FOLDER/Resource"
cp "$ROOT"/Resource/* "$SOAK_FOLDER/Resource/"
sed 's/^#FPS .*$/#FPS 0\r/' "$ROOT/Resource/config.ini" >"$SOAK_FOLDER/Resource/config.ini"

if [ "$SMOKE" -eq 1 ]; then
  MICRO_ARGS=(--benchmark_min_time=0.001)
  FRAME_COST_ARGS=(--pairs 1)
  PACING_ARGS=(--frames 30 --warm-up 10)
  SOAK_ARGS=(--frames 300 --early 100)
  STARTUP_ARGS=(--runs 2 --hold-ms 300)
  LATENCY_ARGS=(--moves 5)
  SIDE_ARGS=(--rounds 1 --frames 20 --warm-up-ms 100 --trace-frames 10)
  CHANGES_FRAMES=(idle 20 hover 20 drag 20)
else
  MICRO_ARGS=(--benchmark_min_time=0.5)
  FRAME_COST_ARGS=(--pairs 30)
  PACING_ARGS=(--frames 600 --warm-up 60)
  SOAK_ARGS=(--frames 100000 --early 1000)
  STARTUP_ARGS=(--runs 20 --hold-ms 10000)
  LATENCY_ARGS=(--moves 300)
  # 150 frames: one whole drag round; the idle window ends before the eyes' first blink.
  SIDE_ARGS=(--rounds 4 --frames 150 --warm-up-ms 500 --trace-frames 60)
  # Idle for 15 s, with the blinks; hover for two circles, drag for two rounds.
  CHANGES_FRAMES=(idle 900 hover 252 drag 300)
fi
if [ -n "$PROFILE" ]; then SIDE_ARGS+=(--profile "$PROFILE"); fi

OUTPUT="$WORK/figures.txt"
: >"$OUTPUT"
FAILED=0
run() {
  local name=$1
  shift
  if [ -n "$ONLY" ] && [ "$ONLY" != "$name" ]; then return 0; fi
  echo "--- $name: $*" >&2
  local status=0
  "$@" >"$WORK/$name.out" || status=$?
  grep -v '^FIGURE' "$WORK/$name.out" >&2 || true
  grep '^FIGURE' "$WORK/$name.out" >>"$OUTPUT" || true
  if [ "$status" -ne 0 ]; then
    echo "FAILED: $name ended with status $status" >&2
    FAILED=1
  fi
}

cd "$ROOT"
run micro "$BUILD/bench/mekuri_bench_micro" "${MICRO_ARGS[@]}"
run frame-cost "$BUILD/bench/mekuri_bench_loop" frame-cost "${FRAME_COST_ARGS[@]}"
run pacing "$BUILD/bench/mekuri_bench_loop" pacing "${PACING_ARGS[@]}"
run soak bash -c 'cd "$1" && shift && exec "$@"' soak "$SOAK_FOLDER" \
  "$BUILD/bench/mekuri_bench_loop" soak "${SOAK_ARGS[@]}"
run startup "$BUILD/bench/mekuri_bench_startup" --program "$BUILD/mekuri" --folder "$ROOT" \
  "${STARTUP_ARGS[@]}"
run latency "$BUILD/bench/mekuri_bench_latency" --program "$BUILD/mekuri" --folder "$ROOT" \
  "${LATENCY_ARGS[@]}"
run side-by-side "$BUILD/bench/mekuri_bench_side" --program "$BUILD/mekuri" \
  --bare "$BUILD/bench/mekuri_bench_bare" --folder "$ROOT" --server-pid "$XVFB_PID" \
  --work "$WORK" "${SIDE_ARGS[@]}"
# One program run per state, each in a process of its own.
run changes bash -c 'binary=$1; shift; status=0
  while [ $# -gt 0 ]; do "$binary" --state "$1" --frames "$2" || status=1; shift 2; done
  exit $status' changes "$BUILD/bench/mekuri_bench_changes" "${CHANGES_FRAMES[@]}"

echo
if [ "$SMOKE" -eq 1 ]; then echo "(smoke run: brief, the figures mean nothing)"; fi
sort -s -t $'\t' -k2,2 "$OUTPUT" >"$WORK/sorted.txt"
# Two passes: the first finds the widest figure name.
awk -F '\t' '
  NR == FNR { if (length($3) > width) width = length($3); next }
  FNR == 1 { printf "%-4s %-*s %12s %-12s %-10s %s\n", "item", width, "figure", "value", "unit", "target", "verdict" }
  { printf "%-4s %-*s %12s %-12s %-10s %s\n", $2, width, $3, $4, $5, $6, $7 }' \
  "$WORK/sorted.txt" "$WORK/sorted.txt"
exit "$FAILED"
