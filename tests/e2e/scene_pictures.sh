# Test support: helpers of the scene's end-to-end tests, sourced after lib.sh. They read the
# layout from a program folder's Resource/Mekuri.ini, build the picture the program should show
# from the Resource/ images with ImageMagick, and compare it with a screenshot of the client area.
for tool in convert compare import; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (imagemagick)" >&2; exit 2; }
done

# scene_folder NAME: a program folder with a copy of the project's Resource/. Sets FOLDER.
scene_folder() {
  local source=${MEKURI_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
  FOLDER=$(make_folder "$1")
  cp "$source"/Resource/* "$FOLDER/Resource/"
}

# setting KEY: the value of KEY in the folder's Mekuri.ini (the last entry wins).
setting() {
  tr -d '\r' <"$FOLDER/Resource/Mekuri.ini" |
    sed -n "s/^#[[:space:]]*$1[[:space:]]\{1,\}\([^[:space:]]*\).*/\1/p" | tail -n 1
}

# corner_x N, corner_y N: the corner point of key frame N (from 1), in client pixels.
corner_x() { setting "Mekuri$1RightX"; }
corner_y() { setting "Mekuri$1RightY"; }

# keyed IMAGE X Y W H OUT: the part of IMAGE with its transparent colour, that of its pixel
# (0, 0), made transparent.
keyed() {
  local key
  key=$(convert "$1" -format '%[hex:p{0,0}]' info:)
  convert "$1" -crop "$4x$5+$2+$3" +repage -alpha set -transparent "#${key:0:6}" "$6"
}

# offset X Y: an ImageMagick geometry offset, signs included.
offset() { printf '%+d%+d' "$1" "$2"; }

# expected_picture OUT ROW HAND MX MY [SECOND]: the base picture, the Lc image, sheet row ROW
# (from 0), the second hand when SECOND is "x" of its position, and hand cell HAND (0 open, 1
# over the corner, 2 grabbing) for the pointer at (MX, MY). No eye frame.
expected_picture() {
  local out=$1 row=$2 hand=$3 mx=$4 my=$5 second=${6:-}
  local r="$FOLDER/Resource" w h
  w=$(setting UsMekuriWidth)
  h=$(setting UsMekuriHeight)
  [ -f "$WORK/lc.miff" ] || keyed "$r/$(basename "$(setting LcName)")" 0 0 100000 100000 "$WORK/lc.miff"
  [ -f "$WORK/row$row.miff" ] ||
    keyed "$r/$(basename "$(setting UsName)")" 0 $((row * h)) "$w" "$h" "$WORK/row$row.miff"
  [ -f "$WORK/hand$hand.miff" ] || keyed "$r/Cur_Get.bmp" $((32 * hand)) 32 31 31 "$WORK/hand$hand.miff"
  [ -f "$WORK/second.miff" ] || keyed "$r/Cur_Get.bmp" 96 32 31 31 "$WORK/second.miff"
  local hy=$my
  [ "$hand" -ne 0 ] && hy=$((my - 16))
  local layers=(
    "$WORK/lc.miff" -geometry "$(offset "$(setting LcDestX)" "$(setting LcDestY)")" -composite
    "$WORK/row$row.miff" -geometry "$(offset "$(setting UsMekuriDestX)" "$(setting UsMekuriDestY)")"
    -composite)
  [ -n "$second" ] && layers+=("$WORK/second.miff" -geometry "$(offset "$second" "$my")" -composite)
  layers+=("$WORK/hand$hand.miff" -geometry "$(offset "$mx" "$hy")" -composite)
  convert "$r/Demo_Base.bmp" "${layers[@]}" -alpha off "$out"
}

# mask_eyes IMAGE: paints the eye frame's rectangle black, for pictures taken after the first
# blink may have come.
mask_eyes() {
  local x y
  x=$(setting UsEyeDestX)
  y=$(setting UsEyeDestY)
  convert "$1" -fill black -draw \
    "rectangle $x,$y $((x + $(setting UsEyeWidth) - 1)),$((y + $(setting UsEyeHeight) - 1))" "$1"
}

# screenshot OUT: the window's client area (CLIENT_X, CLIENT_Y, of CLIENT_W x CLIENT_H).
screenshot() {
  import -window root -crop "${CLIENT_W}x${CLIENT_H}+${CLIENT_X}+${CLIENT_Y}" +repage "$1"
}

# differing EXPECTED ACTUAL: the number of pixels that differ.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# wait_for_picture EXPECTED MASK [SECONDS]: takes screenshots until one equals EXPECTED (with the
# eye frame masked in both when MASK is "mask"); prints the differing pixels of the last one.
wait_for_picture() {
  local expected=$1 mask=$2
  local deadline=$((SECONDS + ${3:-5}))
  local shot="$WORK/shot.miff" count
  [ "$mask" == mask ] && mask_eyes "$expected"
  while :; do
    screenshot "$shot"
    [ "$mask" == mask ] && mask_eyes "$shot"
    count=$(differing "$expected" "$shot")
    if [ "$count" == 0 ] || [ $SECONDS -ge $deadline ]; then
      printf '%s\n' "$count"
      return 0
    fi
    sleep 0.02
  done
}

# pointer: the pointer's screen position as "X Y".
pointer() {
  xdotool getmouselocation | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\).*/\1 \2/p'
}

# client_area WINDOW: sets CLIENT_X, CLIENT_Y, CLIENT_W, CLIENT_H. xwininfo's absolute corner of
# the program's own window is its client area's, framed by a window manager or not.
client_area() {
  CLIENT_X=$(xwininfo_value "$1" 'Absolute upper-left X')
  CLIENT_Y=$(xwininfo_value "$1" 'Absolute upper-left Y')
  CLIENT_W=$(xwininfo_value "$1" Width)
  CLIENT_H=$(xwininfo_value "$1" Height)
}

# move_to X Y: warps the pointer to client pixel (X, Y).
move_to() { xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)); }

# client_pointer: the pointer in client pixels, as "X Y".
client_pointer() {
  local x y
  read -r x y < <(pointer)
  printf '%s %s\n' $((x - CLIENT_X)) $((y - CLIENT_Y))
}

# sheet_rows: the number of rows of the sheet strip.
sheet_rows() {
  local h
  h=$(identify -format '%h' "$FOLDER/Resource/$(basename "$(setting UsName)")")
  printf '%s\n' $((h / $(setting UsMekuriHeight)))
}

# prepare_rows: for every row r of the sheet strip, $WORK/sheet_r.miff: the sheet's region of the
# picture with row r over the base picture and the Lc image, without cursors.
prepare_rows() {
  local r x y w h
  x=$(setting UsMekuriDestX)
  y=$(setting UsMekuriDestY)
  w=$(setting UsMekuriWidth)
  h=$(setting UsMekuriHeight)
  SHEET_ROWS=$(sheet_rows)
  for ((r = 0; r < SHEET_ROWS; r++)); do
    expected_picture "$WORK/full.miff" "$r" 0 -1000 -1000
    convert "$WORK/full.miff" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/sheet_$r.miff"
  done
  SHEET_SIZE="${w}x${h}"
}

# sheet_now: the sheet's region of the screen now, in $WORK/now_sheet.miff.
sheet_now() {
  local x y
  x=$(setting UsMekuriDestX)
  y=$(setting UsMekuriDestY)
  import -window root -crop "${SHEET_SIZE}+$((CLIENT_X + x))+$((CLIENT_Y + y))" +repage \
    "$WORK/now_sheet.miff"
}

# best_row: the row whose picture the last sheet_now matches best, as "ROW DIFF".
best_row() {
  local r count best=-1 least=
  for ((r = 0; r < SHEET_ROWS; r++)); do
    count=$(differing "$WORK/sheet_$r.miff" "$WORK/now_sheet.miff")
    if [ -z "$least" ] || [ "$count" -lt "$least" ]; then
      least=$count
      best=$r
    fi
  done
  printf '%s %s\n' "$best" "$least"
}

# wait_for_row ROW [SECONDS]: waits until the sheet shows ROW, that is until the sheet's region
# differs from that row's picture only by the cursors drawn over it (at most two 31 x 31 cells).
# Prints ROW, or else the row it matches best.
wait_for_row() {
  local deadline=$((SECONDS + ${2:-5})) row count
  while :; do
    sheet_now
    count=$(differing "$WORK/sheet_$1.miff" "$WORK/now_sheet.miff")
    if [ "$count" -le 1922 ]; then
      printf '%s\n' "$1"
      return 0
    fi
    if [ $SECONDS -ge $deadline ]; then
      read -r row count < <(best_row)
      printf '%s (%s pixels off)\n' "$row" "$count"
      return 0
    fi
    sleep 0.02
  done
}

# wait_for_pointer X Y [SECONDS]: waits until the pointer is at client pixel (X, Y); prints where
# it is then, as "X Y".
wait_for_pointer() {
  local deadline=$((SECONDS + ${3:-5})) x y
  while :; do
    read -r x y < <(client_pointer)
    if { [ "$x" -eq "$1" ] && [ "$y" -eq "$2" ]; } || [ $SECONDS -ge $deadline ]; then
      printf '%s %s\n' "$x" "$y"
      return 0
    fi
    sleep 0.02
  done
}

# hand_at X Y: the hand cell the idle program shows for the pointer at (X, Y): 1 (over the
# corner) within 10 pixels of key frame 1's corner, edges included, else 0 (open).
hand_at() {
  local dx=$(($1 - $(corner_x 1))) dy=$(($2 - $(corner_y 1)))
  if [ "${dx#-}" -le 10 ] && [ "${dy#-}" -le 10 ]; then echo 1; else echo 0; fi
}

# start_scene_window [FOLDER]: starts the program in FOLDER (the scene folder unless given) and
# waits until its window is shown. Sets MEKURI_PID, `window` and the client area.
start_scene_window() {
  start_mekuri "${1:-$FOLDER}"
  window=$(wait_for_window "$MEKURI_PID")
  wait_for_viewable "$window"
  client_area "$window"
}

# start_showing_first_picture NAME [FOLDER]: start_scene_window [FOLDER], then checks NAME: the
# whole first picture is the demo's, the open hand at the pointer, which has not moved since the
# start. No blink comes in the first five seconds, so the eyes are compared too.
start_showing_first_picture() {
  start_scene_window "${2:-$FOLDER}"
  local px py
  read -r px py < <(client_pointer)
  expected_picture "$WORK/first.miff" 0 0 "$px" "$py"
  check "$1" 0 "$(wait_for_picture "$WORK/first.miff" whole)"
}

# press_on_corner X Y: puts the pointer at client pixel (X, Y) in the grab square, waits until
# the program shows the hand over the corner there (so that it has seen the pointer there), and
# presses the left button. The drag starts at the program's next frame; until then the pointer
# must stay where it is, or the press counts where it has gone.
press_on_corner() {
  move_to "$1" "$2"
  expected_picture "$WORK/hover_$1_$2.miff" 0 1 "$1" "$2"
  check "the hand over the corner at ($1, $2)" 0 "$(wait_for_picture "$WORK/hover_$1_$2.miff" mask)"
  xdotool mousedown 1
}
