# Page-peel scene: the real program on the real Resource/. The first picture; a peel along the key
# frames' path and back, row by row; the cursor box under relative motion in the middle of the
# path; the release.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
scene_folder peel
prepare_rows
start_showing_first_picture "first picture: base, Lc image, sheet frame 1, open hand at the pointer"

# With the pointer held on key frame n's corner the drag settles on drag index n - 1 (within 1 to
# LastFrame - 1) and holds, showing row n - 1; at key frame 3 it settles on index 1, which
# compares the same entries as index 2, and shows row 1.
last=$(setting MekuriCount)
# No window manager gives the window the focus here, and SDL confines only a focused window.
xdotool windowfocus --sync "$window"
press_on_corner "$(corner_x 1)" "$(corner_y 1)"
check "pressed on the grab point: sheet frame 1" 0 "$(wait_for_row 0)"
# The grab point lies outside the first cursor box (right and bottom exclusive), so the pointer is
# brought to the nearest pixel inside it; the box holds the pointer from there on. The pointer is
# put on each key frame's corner in turn, one step beyond the box at most: it comes to rest at the
# box's edge nearest the corner, and the drag steps on.
check "pressed on the grab point: the pointer is brought into the box" \
  "$(corner_x 2) $(($(corner_y 2) - 1))" "$(wait_for_pointer "$(corner_x 2)" $(($(corner_y 2) - 1)))"
for ((n = 3; n <= last; n++)); do
  row=$((n - 1))
  [ "$n" -eq 3 ] && row=1
  [ "$row" -gt $((last - 2)) ] && row=$((last - 2))
  move_to "$(corner_x "$n")" "$(corner_y "$n")"
  check "peeling, pointer at key frame $n: row $row" "$row" "$(wait_for_row "$row")"
done
for ((n = last - 1; n >= 2; n--)); do
  row=$((n - 1))
  [ "$n" -eq 2 ] && row=0
  move_to "$(corner_x "$n")" "$(corner_y "$n")"
  check "back, pointer at key frame $n: row $row" "$row" "$(wait_for_row "$row")"
done

# Relative motion in the middle of the path: the box holds the pointer at its edge, the drag steps
# towards the nearest key frame, and a new box brings the pointer inside. Up the path again to key
# frame 6, where the drag index is 5 and its box spans key frames 5 and 7 (x 598 to 601, y 167 to
# 234); each move of 300 pixels ends where the drag comes to rest, known by the sheet's row and
# the pointer's place. (The corners: 4 (597, 269), 5 (598, 235), 6 (600, 201), 7 (602, 167), 8
# (604, 133).)
for ((n = 3; n <= 5; n++)); do
  move_to "$(corner_x "$n")" "$(corner_y "$n")"
  wait_for_row $((n == 3 ? 1 : n - 1)) >/dev/null
done
move_to "$(corner_x 6)" "$(corner_y 6)"
check "up to key frame 6 again: row 5" 5 "$(wait_for_row 5)"
while read -r dx dy row x y; do
  xdotool mousemove_relative -- "$dx" "$dy"
  check "relative move by ($dx, $dy) while dragging: row $row" "$row" "$(wait_for_row "$row")"
  check "relative move by ($dx, $dy) while dragging: held in the box" "$x $y" \
    "$(wait_for_pointer "$x" "$y")"
done <<'MOVES'
300 300 4 599 234
-300 -300 5 598 201
300 -300 6 601 167
-300 300 5 600 200
MOVES

move_to "$(corner_x 6)" "$(corner_y 6)"
wait_for_row 5 >/dev/null
xdotool mouseup 1
read -r px py < <(client_pointer)
expected_picture "$WORK/released.miff" 0 0 "$px" "$py"
check "released: sheet frame 1 and the open hand" 0 "$(wait_for_picture "$WORK/released.miff" mask)"
xdotool mousemove_relative -- 200 200
read -r qx qy < <(client_pointer)
check "released: the pointer is free" "$((px + 200)) $((py + 200))" "$qx $qy"

kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends" 0 "$EXIT_STATUS"
finish
