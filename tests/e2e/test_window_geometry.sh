# Application shell: end-to-end tests of the client size and the centred position, and of a
# window that only the display set-up shows. The centre rule places the outer corner, frame
# included: under a window manager that is the corner of the frame it puts around the window, under
# bare Xvfb (no frame) the client area's corner. Either way it holds to the pixel. A size that
# cannot be shown ends the program.
source "$(dirname "$0")/lib.sh"
start_xvfb

# outer_corner_at WINDOW X Y: waits until the window's outer corner is at (X, Y), as a window
# manager takes its moment to frame and move a window; prints where it is at the end.
outer_corner_at() {
  local corner
  for _ in $(seq 100); do
    corner=$("$X_PROBE" outer-corner "$1")
    [ "$corner" == "$2 $3" ] && break
    sleep 0.05
  done
  printf '%s\n' "$corner"
}

# Screen 1024 x 768: a 320 x 200 client area has its outer corner at ((1024 - 320) / 2,
# (768 - 200) / 2); an odd difference rounds down.
for size in "320 200 352 284" "641 479 191 144"; do
  read -r width height x y <<<"$size"
  folder=$(make_folder "sized-$width" "#size_x $width" "#size_y $height" "#FPS 60")
  start_mekuri "$folder"
  window=$(wait_for_window "$MEKURI_PID")
  wait_for_viewable "$window"
  check "client width $width" "$width" "$(xwininfo_value "$window" Width)"
  check "client height $height" "$height" "$(xwininfo_value "$window" Height)"
  read -r outer_x outer_y <<<"$(outer_corner_at "$window" "$x" "$y")"
  check "centred x for $width" "$x" "$outer_x"
  check "centred y for $height" "$y" "$outer_y"
  kill -TERM "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID"
  check "ends after the size $width" 0 "$EXIT_STATUS"
done

# A size that cannot be shown (a side 0, missing or negative, or a back plane beyond the plane
# limits): one line says so, naming config.ini and its folder, and the program ends with 1 at
# once, without a window.
unsized=0
for config in "#size_x 0|#size_y 0" "#FPS 60" "#size_x -640|#size_y -480" "#size_x 640|#size_y 0" \
  "#size_x 16385|#size_y 100" "#size_x 10000|#size_y 10000"; do
  IFS='|' read -r -a lines <<<"$config"
  unsized=$((unsized + 1))
  folder=$(make_folder "unsized-$unsized" "${lines[@]}")
  start_mekuri "$folder"
  wait_for_exit "$MEKURI_PID" 5
  check "ends with 1 for [$config]" 1 "$EXIT_STATUS"
  check "no window for [$config]" "" "$(window_of "$MEKURI_PID")"
  said=no
  grep -q "^\"Resource/config.ini\" in $folder/ gives the window size .*, which cannot be shown: " \
    "$folder/out.log" && [ "$(wc -l <"$folder/out.log")" -eq 1 ] && said=yes
  check "one line on why for [$config]" yes "$said"
done
finish
