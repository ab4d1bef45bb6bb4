#!/usr/bin/env bash
# Takes the README's screenshots of the desktop program, installed as a user would have it,
# under a window manager on a virtual X display:
#   docs/velk-window.png           the window as it opens, at its default size
#   docs/velk-close-distances.png  Close spellings of "recieve", with the distances
#   docs/velk-help.png             the help window
#   docs/velk-busy.png             the busy dialog counting the words found
#   docs/velk-close-dark.png       the close spellings again, and the help window, under a
#   docs/velk-help-dark.png        dark palette (GTK's Adwaita:dark, through Qt's gtk3 theme)
#   docs/velk-polish.png           the window in Polish (LANG=pl_PL.UTF-8): Close spellings of
#   docs/velk-polish-dark.png      "ksiazka" in the Polish dictionary, light and dark
# The build is installed into a scratch folder with the prefix /usr/local, and the program
# runs in a private mount namespace (unshare, no root needed) where that folder is
# /usr/local, so the dictionary path it shows is the one of a real install.
# Needs: xvfb, openbox, xdotool, imagemagick, python3, util-linux (unshare; unprivileged user
# namespaces allowed).
# Usage: docs/take-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
[[ -x $build/shell/velk ]] || { echo "take-screenshots: $build/shell/velk is not built" >&2; exit 2; }
for tool in Xvfb openbox xdotool import unshare; do
  command -v "$tool" >/dev/null || { echo "take-screenshots: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  cat "$work/velk.log" >&2 || true
  rm -rf "$work"
}
trap cleanup EXIT

# The install as it would be: programs, dictionaries and help under /usr/local; a system-wide
# setting in /etc/xdg names the English dictionary, whatever the locale.
installed=$work/root
DESTDIR=$installed cmake --install "$build" --prefix /usr/local >/dev/null
mkdir -p "$installed/etc/xdg/Velk"
printf '[General]\ndicname=english\n' >"$installed/etc/xdg/Velk/Velk.conf"
unshare --map-root-user --mount true 2>/dev/null ||
  { echo "take-screenshots: unshare cannot make a private mount namespace here" >&2; exit 2; }

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool search --class openbox >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_DIRS=$installed/etc/xdg

# The window's title, from the program's own version ("Velk 1.2").
title="Velk $("$build/shell/velk" --version | awk '{ print $3 }' | cut -d. -f1,2)"

# Waits at most 30 s for a visible window whose name matches $1; prints its id.
window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1 | grep . ||
    { echo "take-screenshots: no window '$1' within 30 s" >&2; exit 1; }
}

# Waits at most 30 s for velk to end.
wait_velk() {
  for _ in $(seq 300); do kill -0 "$velk_pid" 2>/dev/null || return 0; sleep 0.1; done
  echo "take-screenshots: velk did not quit within 30 s" >&2
  exit 1
}

# Starts the installed velk with ARGS and waits for its window ($window).
start_velk() {
  unshare --map-root-user --mount bash -c \
    'mount --bind "$1/usr/local" /usr/local && shift && exec /usr/local/bin/velk "$@"' \
    velk "$installed" "$@" >"$work/velk.log" 2>&1 &
  velk_pid=$!
  pids+=($velk_pid)
  window=$(window_named "^$title\$")
  xdotool windowmove "$window" 40 30
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.7
}

shoot() {
  import -frame -window "$1" "docs/$2"
  echo "wrote docs/$2"
}

# In the running velk: Close spellings of ${3:-recieve} shot as $1, the help window (titled
# ${4:-Velk Help}) as $2 unless $2 is empty; then quits.
shoot_close_and_help() {
  xdotool windowactivate --sync "$window" type --delay 30 "${3:-recieve}"
  xdotool key ctrl+2
  sleep 1.5
  shoot "$window" "$1"
  if [[ -z $2 ]]; then
    xdotool windowactivate --sync "$window" key ctrl+q
    wait_velk
    return
  fi
  xdotool windowactivate --sync "$window" key F1
  help=$(window_named "^${4:-Velk Help}\$")
  xdotool windowmove "$help" 520 30
  sleep 1
  shoot "$help" "$2"
  xdotool windowactivate --sync "$help" key Escape
  xdotool windowactivate --sync "$window" key ctrl+q
  wait_velk
}

start_velk
shoot "$window" velk-window.png
shoot_close_and_help velk-close-distances.png velk-help.png

# The same under a dark palette.
if [[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ]]; then
  export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
  start_velk
  shoot_close_and_help velk-close-dark.png velk-help-dark.png
  unset QT_QPA_PLATFORMTHEME GTK_THEME
else
  echo "take-screenshots: qt6-gtk-platformtheme is not installed: no dark shots" >&2
fi

# The window in Polish, on the Polish dictionary, light and dark.
polish=$installed/usr/local/share/velk/polish.bin
if [[ -e $polish ]]; then
  export LANG=pl_PL.UTF-8
  start_velk /usr/local/share/velk/polish.bin
  shoot_close_and_help velk-polish.png "" ksiazka
  if [[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ]]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    start_velk /usr/local/share/velk/polish.bin
    shoot_close_and_help velk-polish-dark.png "" ksiazka
    unset QT_QPA_PLATFORMTHEME GTK_THEME
  fi
  unset LANG
else
  echo "take-screenshots: polish.bin is not built: no Polish shots" >&2
  kept_old=1
fi

# The busy dialog: Match pattern "*" on the largest dictionary that lists whole (Lithuanian,
# 36 million words) lasts seconds, counting; Escape aborts it before its list grows large.
busy=
if [[ -e $installed/usr/local/share/velk/lithuanian.bin ]]; then
  start_velk /usr/local/share/velk/lithuanian.bin
  xdotool windowactivate --sync "$window" type "*"
  xdotool key ctrl+3
  busy=$(timeout 30 xdotool search --sync --onlyvisible --name '^Working\.\.\.$' | head -1) || true
fi
if [[ -n $busy ]]; then
  sleep 0.7
  shoot "$busy" velk-busy.png
else
  echo "take-screenshots: no busy dialog within 30 s: docs/velk-busy.png kept as it was" >&2
  kept_old=1
fi
if [[ -n ${velk_pid:-} ]] && kill -0 "$velk_pid" 2>/dev/null; then
  xdotool key Escape
  sleep 1
  xdotool windowactivate --sync "$window" key ctrl+q
  wait_velk
fi
# A picture left as it was is a failure: the docs would show an old window.
exit "${kept_old:-0}"
