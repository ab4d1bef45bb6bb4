#!/usr/bin/env bash
# Takes docs/velk-window.png (after a close-spellings search) and docs/velk-busy.png (the
# busy dialog) from the built program under a virtual X display.
# Needs: xvfb, xdotool, imagemagick; openbox for window frames (optional).
# Usage: docs/take-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
velk=$build/shell/velk
[[ -x $velk ]] || { echo "take-screenshots: $velk is not built" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_DIRS=$build/xdg

start_velk() {
  "$velk" >/dev/null 2>&1 &
  velk_pid=$!
  pids+=($velk_pid)
  window=$(xdotool search --sync --name '^Velk 1.2$' | head -1)
  xdotool windowmove "$window" 40 30
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
}

# The window after "Close spellings" of "table" in the bundled English dictionary.
start_velk
xdotool type --delay 30 table
xdotool key ctrl+2
sleep 1.5
import -frame -window "$window" docs/velk-window.png
kill "$velk_pid"
wait "$velk_pid" 2>/dev/null || true

# The busy dialog: a pattern search that never ends on a dictionary whose every string of
# letters is a word (each letter leads back to the root).
{
  printf 'WQRT'
  printf '\x7b\x00\x00\x00\x00\x00\x00\x00'
  for _ in $(seq 0 96); do printf '\x00\x00\x00\x00'; done
  for c in $(seq 97 122); do printf "\\x$(printf %02x "$c")\\x02\\x00\\x00"; done
} > "$work/endless.bin"
mkdir -p "$work/config/Velk"
printf '[General]\ndicname="%s"\n' "$work/endless.bin" > "$work/config/Velk/Velk.conf"
start_velk
xdotool type '*'
xdotool key ctrl+3
busy=$(xdotool search --sync --name '^Working\.\.\.$' | head -1)
sleep 1
import -frame -window "$busy" docs/velk-busy.png
xdotool key Escape
echo "wrote docs/velk-window.png and docs/velk-busy.png"
