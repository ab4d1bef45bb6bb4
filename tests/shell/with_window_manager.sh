#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) under the openbox window manager, as a
# desktop runs the program, and stops both afterwards. The command's exit status is this
# script's; 77 (skipped) when Xvfb or openbox is not installed. Each wait is bounded and says
# what it waited for; on a loaded machine the window manager's start is tried three times.
# VELK_SCREEN sets the screen (WIDTHxHEIGHTxDEPTH, 1280x1024x24 when unset).
# Usage: with_window_manager.sh COMMAND [ARG...]
set -euo pipefail
for tool in Xvfb openbox xdotool xprop; do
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

# Waits up to SECONDS for COMMAND to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}
fail() {
  echo "with_window_manager: $1" >&2
  shift
  for log in "$@"; do [[ -s $log ]] && sed "s/^/  $(basename "$log"): /" "$log" >&2; done
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${VELK_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 30 test -s "$work/display" || fail "Xvfb gave no display number within 30 s" "$work/xvfb.log"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
# The number comes once the server listens; a client's first connection proves it.
wait_for 30 xprop -root -len 0 >/dev/null ||
  fail "the X server $DISPLAY took no connection within 30 s" "$work/xvfb.log"

# openbox is managing windows once it has set its check window on the root window.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  pids+=("$wm")
  if wait_for 30 managing; then break; fi
  kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
  ((attempt < 3)) || fail "openbox did not manage $DISPLAY within 30 s, three times" \
    "$work/openbox.log" "$work/xvfb.log"
  echo "with_window_manager: openbox did not start (attempt $attempt), trying again" >&2
  sed 's/^/  openbox.log: /' "$work/openbox.log" >&2
done

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
