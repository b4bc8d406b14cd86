# Page-peel scene: the hand is drawn where the pointer is, however the pointer came there, even
# though the program asks the X server where it is only when something moved: moved as a pointing
# device moves it, inside the window and outside it; warped by another program from outside the
# window to outside it (no motion is reported for that); still, while the window moves under it.
# Left of the window, the hand's right part shows at the window's left edge.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
scene_folder hand_follows
start_scene_window

# expect_hand NAME X Y: the picture with the open hand for the pointer at client pixel (X, Y).
expect_hand() {
  expected_picture "$WORK/expected.miff" 0 0 "$2" "$3"
  check "$1" 0 "$(wait_for_picture "$WORK/expected.miff" mask)"
}
# device_to X Y: moves the pointer to client pixel (X, Y) as a pointing device does.
device_to() { "$X_PROBE" move $((CLIENT_X + $1)) $((CLIENT_Y + $2)); }

device_to 100 200
expect_hand "moved in the window" 100 200
device_to -10 200
expect_hand "moved out of the window, at its left" -10 200
device_to -20 300
expect_hand "moved outside the window" -20 300
device_to -6 120
expect_hand "moved outside the window again" -6 120
move_to -15 330
expect_hand "warped from outside the window to outside it" -15 330
move_to -4 40
expect_hand "warped outside once more" -4 40

# The pointer stays; the window moves 12 pixels left, so the pointer comes to lie in it.
old_x=$CLIENT_X
xdotool windowmove "$window" $((CLIENT_X - 12)) "$CLIENT_Y"
deadline=$((SECONDS + 5))
while client_area "$window" && [ "$CLIENT_X" -eq "$old_x" ] && [ $SECONDS -lt $deadline ]; do
  sleep 0.05
done
check "the window moved" 1 "$([ "$CLIENT_X" -ne "$old_x" ] && echo 1 || echo 0)"
read -r px py < <(client_pointer)
expect_hand "the pointer still, the window moved under it" "$px" "$py"

kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
