# Game kit: end-to-end tests of the window's picture on X screens of every depth that Xvfb offers.
# 15 and 16 bits take the picture converted; a 30-bit screen has no default visual that SDL draws
# in, so the window is made with one of its 32-bit visuals; an 8-bit screen offers none that SDL
# can draw in, so the program says so and ends with 1, holding no lock. Without RANDR the window
# shows as usual (and the sanitizer build reports no leak of the X libraries).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
scene_folder depths

# first_picture_differs: the pixels of the shown window's first picture that differ from the
# expected one by more than a screen of 15 bits can tell.
first_picture_differs() {
  local px py
  read -r px py < <(client_pointer)
  expected_picture "$WORK/first.miff" 0 0 "$px" "$py"
  local deadline=$((SECONDS + 5)) count
  while :; do
    screenshot "$WORK/shot.png"
    count=$(compare -metric AE -fuzz 5% "$WORK/first.miff" "$WORK/shot.png" null: 2>&1 || true)
    if [ "$count" == 0 ] || [ $SECONDS -ge $deadline ]; then break; fi
    sleep 0.05
  done
  printf '%s\n' "$count"
}

for screen in "15" "16" "30" "24 -extension RANDR"; do
  read -r -a xvfb <<<"$screen"
  start_xvfb "${xvfb[@]}"
  start_scene_window
  check "the first picture on a screen of [$screen]" 0 "$(first_picture_differs)"
  kill -TERM "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID"
  check "ends with 0 on a screen of [$screen]" 0 "$EXIT_STATUS"
  # Xlib itself notes a missing RANDR; the program says nothing.
  check "nothing said on a screen of [$screen]" "" \
    "$(grep -v '^Xlib: *extension "RANDR" missing on display' "$FOLDER/out.log" || true)"
  stop_xvfb
done

start_xvfb 8
for start in first second; do
  start_mekuri "$FOLDER"
  wait_for_exit "$MEKURI_PID" 10
  # The second start fails the same way: the first left no lock that would make it a raise.
  check "$start start on 8 bits ends with 1" 1 "$EXIT_STATUS"
  check "$start start on 8 bits: why, then the kit's text" \
    "the display cannot show the window's pixels: SDL draws in none of the visuals of this X \
screen, 8 bits deep (Unknown window pixel format)|CWindow::CreateでCreateWindowに失敗。" \
    "$(paste -sd '|' "$FOLDER/out.log")"
done
finish
