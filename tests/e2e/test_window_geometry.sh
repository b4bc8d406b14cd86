# Application shell: end-to-end tests of the client size and the centred position, and of a
# window that only the display set-up shows. Under bare Xvfb there is no window manager, hence no
# frame: the outer corner is the client area's corner, and the centre rule holds to the pixel.
source "$(dirname "$0")/lib.sh"
start_xvfb

# Screen 1024 x 768: a 320 x 200 client area goes to ((1024 - 320) / 2, (768 - 200) / 2); an odd
# difference rounds down.
for size in "320 200 352 284" "641 479 191 144"; do
  read -r width height x y <<<"$size"
  folder=$(make_folder "sized-$width" "#size_x $width" "#size_y $height" "#FPS 60")
  start_mekuri "$folder"
  window=$(wait_for_window "$MEKURI_PID")
  wait_for_viewable "$window"
  check "client width $width" "$width" "$(xwininfo_value "$window" Width)"
  check "client height $height" "$height" "$(xwininfo_value "$window" Height)"
  check "centred x for $width" "$x" "$(xwininfo_value "$window" 'Absolute upper-left X')"
  check "centred y for $height" "$y" "$(xwininfo_value "$window" 'Absolute upper-left Y')"
  kill -TERM "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID"
  check "ends after the size $width" 0 "$EXIT_STATUS"
done

# size_x and size_y 0 or missing: the window exists, hidden as it was made, and is never shown;
# the loop still runs and the program still ends on SIGTERM.
for config in "#size_x 0|#size_y 0" "#FPS 60" "#size_x -640|#size_y -480"; do
  IFS='|' read -r -a lines <<<"$config"
  folder=$(make_folder "unsized-${#lines[@]}-${lines[0]//[^0-9]/}" "${lines[@]}")
  start_mekuri "$folder"
  window=$(wait_for_window "$MEKURI_PID")
  sleep 0.5
  check "hidden with [$config]" "IsUnMapped" "$(xwininfo_value "$window" 'Map State')"
  kill -TERM "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID"
  check "ends with [$config]" 0 "$EXIT_STATUS"
done
finish
