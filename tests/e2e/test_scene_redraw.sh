# Page-peel scene: the real program draws and sends only what changed, yet the window always
# shows the whole picture: after the hand has crossed every layer, after the grab hint has come and
# gone, after a part of the window was covered and uncovered, and after a peel snapped back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
scene_folder redraw
prepare_rows
start_scene_window

# The eyes may blink from the fifth second on: their frame is masked in every comparison.
# expect_picture NAME ROW HAND X Y: the whole picture with sheet row ROW and hand HAND at (X, Y).
expect_picture() {
  expected_picture "$WORK/expected.miff" "$2" "$3" "$4" "$5"
  check "$1" 0 "$(wait_for_picture "$WORK/expected.miff" mask)"
}

# The hand across the Lc image, the eyes and the sheet, in small steps: no trail may stay.
for ((i = 0; i <= 40; i++)); do
  move_to $((40 + i * 14)) $((440 - i * 9))
  sleep 0.02
done
expect_picture "the hand crossed every layer and left no trail" 0 0 600 80

# A click off the corner shows the grab hint for 500 ms.
move_to 300 300
xdotool click 1
sleep 0.8
expect_picture "the grab hint's 500 ms over: nothing of it stays" 0 0 300 300

# A window over part of the program's, then gone: the uncovered part is shown again.
start_cover $((CLIENT_X + 100)) $((CLIENT_Y + 50)) 400 300
kill -TERM "$COVER_PID"
wait "$COVER_PID" 2>/dev/null || true
expect_picture "covered and uncovered: the whole picture again" 0 0 300 300

# A peel half way, let go: the sheet snaps back over what it uncovered.
# No window manager may give the window the focus, and SDL confines only a focused window.
xdotool windowfocus --sync "$window"
press_on_corner "$(corner_x 1)" "$(corner_y 1)"
check "pressed on the grab point: sheet frame 1" 0 "$(wait_for_row 0)"
for n in 3 4 5; do
  move_to "$(corner_x "$n")" "$(corner_y "$n")"
  check "peeling, pointer at key frame $n" $((n == 3 ? 1 : n - 1)) \
    "$(wait_for_row $((n == 3 ? 1 : n - 1)))"
done
xdotool mouseup 1
read -r px py < <(client_pointer)
expect_picture "peeled and let go: sheet frame 1 over all it had uncovered" 0 0 "$px" "$py"

kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
