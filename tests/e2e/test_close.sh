# Application shell: end-to-end tests of the ways the program ends, each with exit status 0: Esc,
# the close box's WM_DELETE_WINDOW, SIGTERM and SIGINT; a start that cannot show its window; and
# the X server going away.
source "$(dirname "$0")/lib.sh"
start_xvfb
folder=$(make_folder closing "#AppName Closing" "#size_x 200" "#size_y 150" "#FPS 60")

# Esc needs the keyboard focus, which under bare Xvfb the test gives the window itself. A bare tap
# sends the key down and up at once, mostly within one frame, as tools and remote desktops do: one
# tap ends the program, every time.
for run in $(seq 10); do
  start_mekuri "$folder"
  window=$(wait_for_window "$MEKURI_PID")
  wait_for_viewable "$window"
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  wait_for_exit "$MEKURI_PID" 5
  check "a tap of Esc ends it (start $run)" 0 "$EXIT_STATUS"
done

# Held down, as a hand does, it ends the program as well.
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
xdotool mousemove --window "$window" 100 75
xdotool windowfocus --sync "$window"
xdotool keydown Escape
wait_for_exit "$MEKURI_PID" 5
xdotool keyup Escape
check "Esc held down ends it" 0 "$EXIT_STATUS"

start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
"$X_PROBE" close "$window"
wait_for_exit "$MEKURI_PID" 5
check "WM_DELETE_WINDOW ends it" 0 "$EXIT_STATUS"

for signal in TERM INT; do
  start_mekuri "$folder"
  window=$(wait_for_window "$MEKURI_PID")
  wait_for_viewable "$window"
  kill -"$signal" "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID" 5
  check "SIG$signal ends it" 0 "$EXIT_STATUS"
done

# A start whose window could never be shown (no size) does not wait for a signal: it ends by
# itself, with 1.
unsized=$(make_folder unsized "#FPS 60")
start_mekuri "$unsized"
wait_for_exit "$MEKURI_PID" 5
check "a start without a size ends by itself with 1" 1 "$EXIT_STATUS"

# The X server goes away (the session ends): Xlib ends a client whose display is gone, with 1, and
# the program must not hang on its way out, whatever it was doing when it found out.
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
xdotool mousemove --window "$window" 100 75
stop_xvfb
wait_for_exit "$MEKURI_PID" 5
check "the X server gone, it ends with 1" 1 "$EXIT_STATUS"
finish
