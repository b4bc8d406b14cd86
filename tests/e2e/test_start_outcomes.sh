# Application shell and game kit: end-to-end tests of starts that cannot show anything, and of a
# frame rate that cannot pace. Without an X display (DISPLAY unset, or naming no server) or
# without Resource/config.ini where it was started, the program says why and ends with 1 at
# once, leaving no lock behind: the next correct start opens its window. An FPS whose period is 0
# draws as FPS 0 does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb
scene_folder outcomes

# run_without_display NAME [DISPLAY]: starts the program with DISPLAY unset or set to the given
# value and checks how it ends.
run_without_display() {
  local name=$1
  (
    cd "$FOLDER"
    if [ $# -gt 1 ]; then export DISPLAY=$2; else unset DISPLAY; fi
    exec env --default-signal=INT "$MEKURI" >"$FOLDER/out.log" 2>&1
  ) &
  MEKURI_PID=$!
  STARTED_PIDS+=("$MEKURI_PID")
  wait_for_exit "$MEKURI_PID" 10
  check "$name: ends with 1" 1 "$EXIT_STATUS"
}
run_without_display "DISPLAY unset"
check "DISPLAY unset: why, then the kit's text" \
  "no display to show the window on: DISPLAY is not set|CWindow::CreateでRegisterClassEx失敗" \
  "$(paste -sd '|' "$FOLDER/out.log")"
run_without_display "no server" ":4711"
check "no server: why, then the kit's text" \
  "no display to show the window on: the X display \":4711\" cannot be opened|\
CWindow::CreateでRegisterClassEx失敗" "$(paste -sd '|' "$FOLDER/out.log")"

# Started from a folder without Resource/config.ini.
elsewhere=$(make_folder elsewhere)
start_mekuri "$elsewhere"
wait_for_exit "$MEKURI_PID" 5
check "no config.ini: ends with 1" 1 "$EXIT_STATUS"
check "no config.ini: the file and the folder are named" \
  "cannot read \"Resource/config.ini\" in $elsewhere/: No such file or directory" \
  "$(cat "$elsewhere/out.log")"

# None of them left a lock: a correct start opens its window, and with FPS -1 (a period of 0)
# the first picture is drawn. The same for a rate above 65536000.
for fps in -1 70000000; do
  sed -i "s|^#FPS .*|#FPS $fps\r|" "$FOLDER/Resource/config.ini"
  start_showing_first_picture "FPS $fps: the first picture is drawn"
  kill -TERM "$MEKURI_PID"
  wait_for_exit "$MEKURI_PID"
  check "FPS $fps: ends" 0 "$EXIT_STATUS"
done
finish
