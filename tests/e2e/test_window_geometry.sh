# Application shell: end-to-end tests of the client size and the centred position, and of a
# window that only the display set-up shows. Under bare Xvfb there is no window manager, hence no
# frame: the outer corner is the client area's corner, and the centre rule holds to the pixel.
# A size that cannot be shown ends the program.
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
