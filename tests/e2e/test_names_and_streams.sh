# Game kit and application shell: end-to-end tests of the folders, names and streams that users
# really have. A program folder with a Japanese name whose Mekuri.ini names images in UTF-8 with
# backslashes and with "..\"; an image name that is mistyped; an AppName of 21 MB; a start with
# the standard streams closed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scene_pictures.sh"
start_xvfb

# The first picture of the demo, from a folder of the usual names.
scene_folder plain
start_showing_first_picture "the demo's first picture"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"

# The same from あ像/実行 (像 is E5 83 8F, with bytes in the Shift-JIS lead range), with the Lc
# image in Resource/画像 named with backslashes, and the sheet strip beside the folder, named
# "..\布.bmp".
japanese="$WORK/あ像/実行"
mkdir -p "$japanese/Resource/画像"
cp "$FOLDER"/Resource/* "$japanese/Resource/"
mv "$japanese/Resource/Cat.bmp" "$japanese/Resource/画像/Cat.bmp"
mv "$japanese/Resource/Cloth.bmp" "$WORK/あ像/布.bmp"
sed -i -e 's|^#LcName .*|#LcName Resource\\画像\\Cat.bmp\r|' \
  -e 's|^#UsName .*|#UsName ..\\布.bmp\r|' "$japanese/Resource/Mekuri.ini"
start_mekuri "$japanese"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
check "the same picture from a folder with a Japanese name" 0 \
  "$(wait_for_picture "$WORK/first.miff" whole)"
check "nothing said from the Japanese folder" "" "$(cat "$japanese/out.log")"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends from the Japanese folder" 0 "$EXIT_STATUS"

# A mistyped image name: one line says which file, where and why; the program runs on.
mistyped=$(make_folder mistyped)
cp "$FOLDER"/Resource/* "$mistyped/Resource/"
sed -i 's|^#LcName .*|#LcName Resource/Kat.bmp\r|' "$mistyped/Resource/Mekuri.ini"
start_mekuri "$mistyped"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
# The scene loads its images in the first frame, a moment after the window shows.
for _ in $(seq 100); do [ -s "$mistyped/out.log" ] && break; sleep 0.05; done
check "a mistyped image is named" \
  "cannot read \"Resource/Kat.bmp\" in $mistyped/: No such file or directory" \
  "$(cat "$mistyped/out.log")"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "runs on without the image and ends" 0 "$EXIT_STATUS"

# An AppName of 21 MB (3 bytes x 1024 x 4 x 8 x 18 x 12), more than the X server takes in one
# request: the caption is cut to 1023 bytes (341 times 像).
long=$(printf '像%.0s' $(seq 1024))
long=$long$long$long$long
long=$long$long$long$long$long$long$long$long
long=$long$long$long$long$long$long$long$long$long$long$long$long$long$long$long$long$long$long
long=$long$long$long$long$long$long$long$long$long$long$long$long
folder=$(make_folder long "#AppName $long" "#size_x 200" "#size_y 150")
unset long
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
check "a caption of 21 MB is cut to 1023 bytes" 2046 \
  "$("$X_PROBE" property-hex "$window" _NET_WM_NAME | tr -d '\n' | wc -c)"
sleep 0.5
kill -0 "$MEKURI_PID" 2>/dev/null && alive=yes || alive=no
check "runs with a caption of 21 MB" yes "$alive"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "ends with a caption of 21 MB" 0 "$EXIT_STATUS"

# Started with 0, 1 and 2 closed: they lead to /dev/null, not to the lock, its socket or the X
# connection.
(cd "$FOLDER" && exec env --default-signal=INT "$MEKURI" 0<&- 1>&- 2>&-) &
MEKURI_PID=$!
STARTED_PIDS+=("$MEKURI_PID")
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
for fd in 0 1 2; do
  check "stream $fd of a start without streams" /dev/null "$(readlink "/proc/$MEKURI_PID/fd/$fd")"
done
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "a start without streams ends" 0 "$EXIT_STATUS"
finish
