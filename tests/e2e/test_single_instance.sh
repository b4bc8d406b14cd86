# Application shell: end-to-end tests of the single instance per executable path and user. A
# second start raises the first instance's window (restores it when minimised, gives it the focus)
# and returns 0 at once, without a window; a copy at another path runs beside it; after SIGKILL of
# the first instance the lock is free again. "On top" counts the windows shown over ours, so that
# it means the same with a window manager, whose frames and windows of its own are the root's
# children too.
source "$(dirname "$0")/lib.sh"
start_xvfb

# comes_on_top WINDOW, gets_focus WINDOW: wait up to 2 s until no window shown above it overlaps
# it, or until it has the input focus; print yes or no.
comes_on_top() {
  for _ in $(seq 40); do
    [ "$("$X_PROBE" windows-above "$1")" == 0 ] && { echo yes; return; }
    sleep 0.05
  done
  echo no
}
gets_focus() {
  for _ in $(seq 40); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ] && { echo yes; return; }
    sleep 0.05
  done
  echo no
}

folder=$(make_folder single "#AppName Single" "#size_x 200" "#size_y 150" "#FPS 60")

start_mekuri "$folder"
first=$MEKURI_PID
window=$(wait_for_window "$first")
wait_for_viewable "$window"

# Another window covers it; the second start brings ours back to the top.
start_cover 0 0 1024 768
check "covered" 1 "$("$X_PROBE" windows-above "$window")"

started=$SECONDS
start_mekuri "$folder"
second=$MEKURI_PID
wait_for_exit "$second" 5
check "second start returns 0" 0 "$EXIT_STATUS"
quick=no
[ $((SECONDS - started)) -le 2 ] && quick=yes
check "second start returns at once" yes "$quick"
check "second start made no window" "" "$(window_of "$second")"
check "first window raised" yes "$(comes_on_top "$window")"
check "first window has the focus" yes "$(gets_focus "$window")"

# Minimised (only a window manager minimises; under bare Xvfb the window stays as it is), the
# first window is restored by the next start, on top and with the focus, and drawn again; also
# when the news of the minimise and the request reach it in the same frame: it is stopped
# meanwhile, so that it finds both waiting when it goes on.
kill -STOP "$first"
xdotool windowminimize "$window"
if window_manager_runs; then
  minimised=no
  for _ in $(seq 40); do
    if ! xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then minimised=yes; break; fi
    sleep 0.05
  done
  check "minimised by the window manager" yes "$minimised"
fi
start_mekuri "$folder"
wait_for_exit "$MEKURI_PID" 5
check "a start beside a minimised first returns 0" 0 "$EXIT_STATUS"
"$X_PROBE" drawn "$window" 5 >"$WORK/drawn.out" &
drawing=$!
STARTED_PIDS+=("$drawing")
for _ in $(seq 100); do grep -q watching "$WORK/drawn.out" && break; sleep 0.05; done
kill -CONT "$first"
restored=no
wait_for_viewable "$window" 5 && restored=yes
check "minimised first window restored" yes "$restored"
check "restored window on top" yes "$(comes_on_top "$window")"
check "restored window has the focus" yes "$(gets_focus "$window")"
wait "$drawing" || true
check "restored window drawn again" drawn "$(tail -n 1 "$WORK/drawn.out")"
kill -0 "$first" 2>/dev/null && alive=yes || alive=no
check "first instance still runs" yes "$alive"

# A copy of the program at another path is another instance.
cp "$MEKURI" "$WORK/mekuri-copy"
start_mekuri "$folder" "$WORK/mekuri-copy"
copy=$MEKURI_PID
opened=no
wait_for_window "$copy" >/dev/null && opened=yes
check "a copy elsewhere opens its window" yes "$opened"
kill -TERM "$copy"
wait_for_exit "$copy"
check "the copy ends" 0 "$EXIT_STATUS"

# SIGKILL leaves no lock behind.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start_mekuri "$folder"
third=$MEKURI_PID
opened=no
wait_for_window "$third" >/dev/null && opened=yes
check "a start after SIGKILL opens its window" yes "$opened"
kill -TERM "$third"
wait_for_exit "$third"
check "it ends" 0 "$EXIT_STATUS"
finish
