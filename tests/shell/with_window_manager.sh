#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) under the openbox window manager, as a
# desktop runs the program, and stops both afterwards. The command's exit status is this
# script's; 77 (skipped) when Xvfb or openbox is not installed. VELK_SCREEN sets the screen
# (WIDTHxHEIGHTxDEPTH, 1280x1024x24 when unset).
# Usage: with_window_manager.sh COMMAND [ARG...]
set -euo pipefail
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "with_window_manager: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${VELK_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "with_window_manager: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(<"$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# openbox is managing windows once it has set its check window on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "with_window_manager: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
