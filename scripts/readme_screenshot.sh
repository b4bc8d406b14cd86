#!/usr/bin/env bash
# Takes the README's screenshot: runs the built program under its own Xvfb with the bundled
# Resource/, grabs the sheet's corner and lifts it part of the way, and writes the window's
# picture to docs/mekuri-peel.png. Needs Xvfb, xdotool, xwd (x11-apps) and ImageMagick.
# Usage: scripts/readme_screenshot.sh [path/to/mekuri] [key frame to lift to]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/default/mekuri}")
target=${2:-6}

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <"$work/displayfd"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work"

# A key of Resource/Mekuri.ini as a number.
setting() { sed -n "s/^#$1[ \t]\+\(-\?[0-9]\+\).*/\1/p" Resource/Mekuri.ini | tr -d '\r'; }

"$binary" >/dev/null 2>&1 &
program_pid=$!
window=
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

# Grab the corner of key frame 1, then follow the key frames' corner points up to `target`.
xdotool mousemove $((X + $(setting Mekuri1RightX))) $((Y + $(setting Mekuri1RightY)))
sleep 0.3
xdotool mousedown 1
sleep 0.1
for k in $(seq 2 "$target"); do
  xdotool mousemove $((X + $(setting "Mekuri${k}RightX"))) $((Y + $(setting "Mekuri${k}RightY")))
  sleep 0.1
done
sleep 0.3
mkdir -p docs
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/mekuri-peel.png
xdotool mouseup 1
echo "wrote docs/mekuri-peel.png"
