# Test support: the system cursor is hidden over the program's window, and shown elsewhere.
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
xdotool mousemove $((x + 150)) $((y + 100))
sleep 0.2
check "cursor hidden over the window" 0 "$("$X_PROBE" cursor-hidden >/dev/null; echo $?)"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
