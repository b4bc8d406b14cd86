# Page-peel scene: the program ended in the middle of a drag, by Esc, SIGTERM or SIGKILL, leaves
# the pointer free; after SIGKILL the next start succeeds at once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
# Xvfb resets itself, pointer and all, when its last client goes: a client that only watches the
# root window keeps it as the program leaves it.
xprop -root -spy >/dev/null 2>&1 &
STARTED_PIDS+=($!)
scene_folder drag_end
prepare_rows

# start_dragging: starts the program and drags the sheet's corner to key frame 5, where the drag
# index is 4 and the cursor box spans the corners of key frames 4 and 6, then pulls down: the box
# holds the pointer just above key frame 4's corner.
start_dragging() {
  start_scene_window
  # Bare Xvfb has no window manager to give the new window the focus, and SDL confines the
  # pointer only for a window that has it.
  xdotool windowfocus --sync "$window"
  press_on_corner "$(corner_x 1)" "$(corner_y 1)"
  # The grab point lies below the first box: the drag has begun once the pointer is in it.
  check "$1: pressed, the pointer is brought into the box" \
    "$(corner_x 2) $(($(corner_y 2) - 1))" "$(wait_for_pointer "$(corner_x 2)" $(($(corner_y 2) - 1)))"
  # Each corner lies at most one step beyond the box: the pointer comes to rest at the box's edge
  # and the drag steps on, to show row n - 1 (row 1 at key frame 3).
  for n in 3 4 5; do
    move_to "$(corner_x "$n")" "$(corner_y "$n")"
    check "$1: the sheet follows to key frame $n" $((n == 3 ? 1 : n - 1)) \
      "$(wait_for_row $((n == 3 ? 1 : n - 1)))"
  done
  xdotool mousemove_relative -- 0 300
  local x y
  read -r x y < <(client_pointer)
  check "$1: dragging, the pointer is held in the box" "$(corner_y 4)" "$((y + 1))"
}

# pointer_free: moves the pointer 300 pixels left and 200 up, out of the old box, and reports
# whether it got there.
pointer_free() {
  local x y qx qy
  read -r x y < <(pointer)
  xdotool mousemove_relative -- -300 -200
  read -r qx qy < <(pointer)
  if [ "$qx" -eq $((x - 300)) ] && [ "$qy" -eq $((y - 200)) ]; then echo free; else
    echo "held at ($qx, $qy) after a move from ($x, $y)"; fi
}

start_dragging Esc
# A bare tap, down and up at once: the program sees the press even when both fall in one frame.
xdotool key Escape
wait_for_exit "$MEKURI_PID" 5
check "Esc during a drag ends it" 0 "$EXIT_STATUS"
xdotool mouseup 1
check "after Esc the pointer is free" free "$(pointer_free)"

start_dragging SIGTERM
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID" 5
check "SIGTERM during a drag ends it" 0 "$EXIT_STATUS"
xdotool mouseup 1
check "after SIGTERM the pointer is free" free "$(pointer_free)"

start_dragging SIGKILL
kill -KILL "$MEKURI_PID"
wait_for_exit "$MEKURI_PID" 5
check "SIGKILL during a drag kills it" 137 "$EXIT_STATUS"
xdotool mouseup 1
check "after SIGKILL the pointer is free" free "$(pointer_free)"
start_mekuri "$FOLDER"
check "after SIGKILL the next start opens its window" yes \
  "$(wait_for_window "$MEKURI_PID" 5 >/dev/null && echo yes || echo no)"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID" 5
finish
