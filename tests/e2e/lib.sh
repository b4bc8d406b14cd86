# Test support: shared helpers of the end-to-end tests. Each test script sources this file and is
# run as `bash tests/e2e/test_x.sh path/to/mekuri`. It gets its own Xvfb on a free display, its
# own scratch folder and its own runtime directory (so the single-instance lock of one test never
# meets another's); every process it starts is ended when the script exits.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: bash $0 path/to/mekuri" >&2
  exit 2
fi
MEKURI=$(realpath "$1")
X_PROBE=${MEKURI_X_PROBE:-$(dirname "$MEKURI")/tests/mekuri_x_probe}
[ -x "$X_PROBE" ] || { echo "x probe not found: $X_PROBE" >&2; exit 2; }
for tool in Xvfb xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mekuri-e2e-XXXXXX")
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
STARTED_PIDS=()
XVFB_PID=
FAILURES=0

cleanup() {
  local pid
  for pid in "${STARTED_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${STARTED_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT

# start_xvfb [DEPTH [OPTION...]]: starts Xvfb on a display it picks itself, with one 1024 x 768
# screen DEPTH bits deep (24 unless given) and any further Xvfb options (such as "-extension
# RANDR"), and exports DISPLAY. -noreset: by default Xvfb resets when its last client goes, and a
# program started during the reset finds no display. One Xvfb at a time; stop_xvfb ends it.
XVFB_STARTS=0
start_xvfb() {
  local depth=${1:-24}
  [ $# -gt 0 ] && shift
  XVFB_STARTS=$((XVFB_STARTS + 1))
  local fifo="$WORK/displayfd-$XVFB_STARTS"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "1024x768x$depth" -nolisten tcp -noreset "$@" 3>"$fifo" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number
  if ! read -r -t 10 number <"$fifo"; then
    echo "Xvfb did not start" >&2
    cat "$WORK/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$number"
  start_window_manager
}

# With MEKURI_E2E_WINDOW_MANAGER set to a command (such as openbox), runs it on the display and
# waits until it manages the screen; by default the tests run with no window manager.
start_window_manager() {
  [ -n "${MEKURI_E2E_WINDOW_MANAGER:-}" ] || return 0
  $MEKURI_E2E_WINDOW_MANAGER >"$WORK/window_manager.log" 2>&1 &
  STARTED_PIDS+=($!)
  local deadline=$((SECONDS + 10))
  until window_manager_runs; do
    if [ $SECONDS -ge $deadline ]; then
      echo "the window manager did not start: $MEKURI_E2E_WINDOW_MANAGER" >&2
      cat "$WORK/window_manager.log" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# window_manager_runs: true when a window manager manages the screen.
window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then
    kill -TERM "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}

# make_folder NAME [config.ini lines...]: a program folder with a Resource/config.ini of these
# lines (CR LF ends each); with no lines, no config.ini at all. Prints the folder.
make_folder() {
  local folder="$WORK/$1"
  shift
  mkdir -p "$folder/Resource"
  if [ $# -gt 0 ]; then
    printf '%s\r\n' "$@" >"$folder/Resource/config.ini"
  fi
  printf '%s\n' "$folder"
}

# start_mekuri FOLDER [BINARY]: starts the program with FOLDER as its current directory, with
# SIGINT at its default even though this shell runs it in the background. Sets MEKURI_PID.
start_mekuri() {
  local folder=$1
  local binary=${2:-$MEKURI}
  (cd "$folder" && exec env --default-signal=INT "$binary" >"$folder/out.log" 2>&1) &
  MEKURI_PID=$!
  STARTED_PIDS+=("$MEKURI_PID")
}

# window_of PID: the program's window (found by its _NET_WM_PID, mapped or not), or nothing.
window_of() {
  xdotool search --pid "$1" 2>/dev/null | head -n 1 || true
}

# wait_for_window PID [SECONDS]: waits until the program has a window and prints its id.
wait_for_window() {
  local pid=$1
  local deadline=$((SECONDS + ${2:-10}))
  local window
  while [ $SECONDS -lt $deadline ]; do
    window=$(window_of "$pid")
    if [ -n "$window" ]; then
      printf '%s\n' "$window"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wait_for_viewable WINDOW [SECONDS]: waits until the window is mapped.
wait_for_viewable() {
  local deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    sleep 0.05
  done
  return 1
}

# start_cover X Y W H: maps a plain window of W x H at screen pixel (X, Y), raised over the
# others, and returns once it is shown. Sets COVER_PID: the window stays until that process ends.
COVERS=0
start_cover() {
  COVERS=$((COVERS + 1))
  local out="$WORK/cover-$COVERS.out"
  "$X_PROBE" cover "$@" >"$out" &
  COVER_PID=$!
  STARTED_PIDS+=("$COVER_PID")
  local deadline=$((SECONDS + 5))
  until [ -s "$out" ]; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$COVER_PID" 2>/dev/null; then
      echo "the cover window was not shown" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# wait_for_exit PID [SECONDS]: waits for the process to end and sets EXIT_STATUS to its exit
# status, or to "timeout" (and kills it) when it has not ended in time. Call it in this shell,
# not in $(...): only the shell that started the process can wait for it.
wait_for_exit() {
  local pid=$1
  local deadline=$((SECONDS + ${2:-10}))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    EXIT_STATUS=timeout
    return 0
  fi
  EXIT_STATUS=0
  wait "$pid" 2>/dev/null || EXIT_STATUS=$?
}

# xwininfo_value WINDOW FIELD: one field of xwininfo, such as "Width" or "Absolute upper-left X".
xwininfo_value() {
  xwininfo -id "$1" | sed -n "s/^ *$2: *//p" | head -n 1
}

# check NAME EXPECTED ACTUAL: one check of the script; a failure is reported and counted.
check() {
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected [$2], got [$3]"
    FAILURES=$((FAILURES + 1))
  fi
}

# finish: the script's result.
finish() {
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
