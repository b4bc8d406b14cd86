# Page-peel scene: the cursor box holds the real pointer while the sheet is dragged, on the real
# program and the real Resource/. Key frames (client pixels, from 1): 1 (592, 344), the grab
# point; 2 (593, 337); 3 (595, 303); 4 (597, 269); 5 (598, 235); 6 (600, 201). The box of drag
# index 1 spans key frames 2 and 4: x 593 to 596, y 269 to 336 (its right and bottom edge, 597
# and 337, lie outside it), so the grab point lies outside it. Index 3 spans 3 and 5: x 595 to
# 597, y 235 to 302; index 4 spans 4 and 6: x 597 to 599, y 201 to 268.
#
# Every expected place below is where the program comes to rest: the pointer stopped at the box's
# edge, the sheet stepped towards the nearest key frame, and the pointer brought into the box of
# the new step. Each check waits for that rest, known by the pointer's place and the sheet's row.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
scene_folder cursor_box
prepare_rows
start_scene_window

# at_rest NAME X Y ROW: checks that the pointer comes to rest at (X, Y) and the sheet at ROW.
at_rest() {
  check "$1: the sheet" "$4" "$(wait_for_row "$4")"
  check "$1: the pointer" "$2 $3" "$(wait_for_pointer "$2" "$3")"
}

# release NAME: lets the button go and waits until the program has taken it: the sheet is back on
# its first frame, the box is freed, and the open hand, or the one over the corner, is drawn where
# the pointer is. Until then the box holds the pointer, as it should.
release() {
  local px py
  xdotool mouseup 1
  read -r px py < <(client_pointer)
  expected_picture "$WORK/released_${px}_${py}.miff" 0 "$(hand_at "$px" "$py")" "$px" "$py"
  check "$1: released, the hand where the pointer is" 0 \
    "$(wait_for_picture "$WORK/released_${px}_${py}.miff" mask)"
}

# A box set before the window has the input focus, as under bare Xvfb where nothing gives it the
# focus, is applied by SDL only when the focus comes: the pointer is brought in then.
press_on_corner 592 344
xdotool windowfocus --sync "$window"
at_rest "the focus comes after the press on the grab point: the pointer is brought in" 593 336 0
release "the focus came late"

# Pressed on the grab point, each relative move of 300 pixels is held by the box. Moves up reach
# key frame 4's corner row, so the sheet steps to index 3, whose box brings the pointer right.
while read -r dx dy x y row; do
  press_on_corner 592 344
  at_rest "pressed on the grab point" 593 336 0
  xdotool mousemove_relative -- "$dx" "$dy"
  at_rest "pressed on the grab point, moved by ($dx, $dy)" "$x" "$y" "$row"
  release "moved by ($dx, $dy)"
done <<'MOVES'
-300 0 593 336 0
300 0 596 336 0
0 300 593 336 0
0 -300 595 269 3
300 300 596 336 0
-300 300 593 336 0
300 -300 596 269 3
-300 -300 595 269 3
MOVES

# Absolute motion (XTest here; a tablet or a remote desktop) passes the X server's barriers, within
# the window or out of it: the program brings the pointer back into the box at its next frame and
# the drag goes on. The nearest pixel is (593, 269), as after the moves up.
for target in "100 100" "-150 -100"; do
  read -r tx ty <<<"$target"
  press_on_corner 592 344
  at_rest "pressed on the grab point" 593 336 0
  move_to "$tx" "$ty"
  at_rest "pressed on the grab point, put at ($tx, $ty)" 595 269 3
  release "put at ($tx, $ty)"
done

# Pressed on a point of the box's bottom edge (key frame 2's corner itself) or its right edge,
# both outside the box: the pointer comes inside, and a move away is held.
for start in "593 337" "597 336"; do
  read -r sx sy <<<"$start"
  press_on_corner "$sx" "$sy"
  at_rest "pressed at ($sx, $sy) on the box's edge" "$((sx == 597 ? 596 : sx))" 336 0
  xdotool mousemove_relative -- 300 300
  at_rest "pressed at ($sx, $sy), moved by (300, 300)" 596 336 0
  release "pressed at ($sx, $sy)"
done

# A step back moves the box past the pointer: at index 4 the pointer is held at (599, 268), key
# frame 4 is nearest, the sheet steps back to index 3, whose box ends at x 597.
press_on_corner 592 344
at_rest "pressed on the grab point" 593 336 0
xdotool mousemove_relative -- 300 -300
at_rest "up to index 3" 596 269 3
xdotool mousemove_relative -- 300 -300
at_rest "up to index 4" 597 235 4
xdotool mousemove_relative -- 300 300
at_rest "back to index 3: its box brings the pointer in" 597 268 3
xdotool mousemove_relative -- 40 0
at_rest "then a move right is held" 597 268 3

# After each release the hand is drawn where the pointer is, which is where the grabbing hand
# was: the pointer never left the box. A pull away from the box while dragging leaves nothing to
# catch up with on release.
release "back at index 3"
check "released at index 3: the pointer stays" "597 268" "$(client_pointer)"
press_on_corner 592 344
at_rest "pressed on the grab point" 593 336 0
xdotool mousemove_relative -- -100 100
at_rest "pulled away from the box" 593 336 0
# The grabbing hand is drawn where the pointer is, raised by 16 pixels, and the second hand left of
# it by key frame 2's offset between its corners (drag index 1).
read -r px py < <(client_pointer)
expected_picture "$WORK/pulled.miff" 0 2 "$px" "$py" \
  $(($(setting Mekuri2LeftX) - $(corner_x 2) + px - 16))
check "pulled away from the box: the grabbing hand where the pointer is, at ($px, $py)" 0 \
  "$(wait_for_picture "$WORK/pulled.miff" mask)"
release "pulled away from the box"
check "released after the pull: the pointer stays" "593 336" "$(client_pointer)"
xdotool mousemove_relative -- -200 -100
check "released: the pointer is free" "393 236" "$(client_pointer)"

kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
