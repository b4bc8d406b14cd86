# Application shell: end-to-end tests of the window's caption, class, icon and style, for a set
# AppName (plain and in code page 932) and without one.
source "$(dirname "$0")/lib.sh"
start_xvfb

folder=$(make_folder named "#AppName Mekuri_e2e" "#size_x 320" "#size_y 200" "#FPS 30")
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
wait_for_viewable "$window"
check "caption of a set AppName" '_NET_WM_NAME(UTF8_STRING) = "Mekuri_e2e"' \
  "$(xprop -id "$window" _NET_WM_NAME)"
check "class of a set AppName" 'WM_CLASS(STRING) = "Mekuri_e2e", "Mekuri_e2e"' \
  "$(xprop -id "$window" WM_CLASS)"
check "the icon MAIN, 32 x 32" "yes" \
  "$(xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && echo yes || echo no)"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
fixed=no
if grep -q 'minimum size: 320 by 200' <<<"$hints" &&
  grep -q 'maximum size: 320 by 200' <<<"$hints"; then
  fixed=yes
fi
check "not resizable (minimum = maximum size)" yes "$fixed"
# The frame offers moving, minimising and closing, with a title, a menu and a minimise box: no
# sizing border and no maximise box (Motif hints: functions 0x2c, decorations 0x3a).
check "frame without sizing border and maximise box" \
  "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0" \
  "$(xprop -id "$window" _MOTIF_WM_HINTS)"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "first program ends" 0 "$EXIT_STATUS"

# An AppName in code page 932, as the original settings files hold it: shown as UTF-8.
folder=$(make_folder shift-jis $'#AppName \x83\x81\x83\x4e\x83\x8a' "#size_x 100" "#size_y 100")
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
check "caption from code page 932" "$(printf '%s' 'メクリ' | od -An -tx1 | tr -d ' \n')" \
  "$("$X_PROBE" property-hex "$window" _NET_WM_NAME)"
check "class from code page 932" "$(printf '%s\0%s\0' 'メクリ' 'メクリ' | od -An -tx1 | tr -d ' \n')" \
  "$("$X_PROBE" property-hex "$window" WM_CLASS)"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "code page 932 program ends" 0 "$EXIT_STATUS"

# Without AppName (a key without a value counts as missing): the default caption "ウィンドウ" and
# class "GameKitApplication.".
folder=$(make_folder unnamed "#AppName" "#size_x 100" "#size_y 100")
start_mekuri "$folder"
window=$(wait_for_window "$MEKURI_PID")
check "default caption" "$(printf '%s' 'ウィンドウ' | od -An -tx1 | tr -d ' \n')" \
  "$("$X_PROBE" property-hex "$window" _NET_WM_NAME)"
check "default class" 'WM_CLASS(STRING) = "GameKitApplication.", "GameKitApplication."' \
  "$(xprop -id "$window" WM_CLASS)"
kill -TERM "$MEKURI_PID"
wait_for_exit "$MEKURI_PID"
check "second program ends" 0 "$EXIT_STATUS"
finish
