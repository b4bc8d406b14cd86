# Application shell: end-to-end tests of the system cursor: hidden over the program's window,
# shown elsewhere.
source "$(dirname "$0")/lib.sh"
start_xvfb
folder=$(make_folder cursor "#size_x 300" "#size_y 200" "#FPS 60")
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
x=$(xwininfo_value "$window" 'Absolute upper-left X')
y=$(xwininfo_value "$window" 'Absolute upper-left Y')

xdotool mousemove 5 5
sleep 0.2
check "cursor shown outside the window" 1 "$("$X_PROBE" cursor-hidden >/dev/null; echo $?)"
# SDL puts its blank cursor on the window when it sees the pointer come in.
xdotool mousemove $((x + 150)) $((y + 100))
hidden=1
for _ in $(seq 60); do
  sleep 0.05
  if "$X_PROBE" cursor-hidden >/dev/null; then hidden=0; break; fi
done
check "cursor hidden over the window" 0 "$hidden"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
