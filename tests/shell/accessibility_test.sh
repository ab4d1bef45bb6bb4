#!/usr/bin/env bash
# Runs accessibility_tree.py on velk (the program, $1) with an accessibility bus of its own,
# as a desktop with a screen reader has it; run by with_window_manager.sh. 77 (skipped)
# without AT-SPI's bus or its Python bindings.
# Usage: accessibility_test.sh VELK BUILD_DIR
set -euo pipefail
velk=$1 build=$2
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "accessibility_test: at-spi2-core is not installed" >&2; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "accessibility_test: gir1.2-atspi-2.0 is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
# The build tree's English dictionary, and settings of the test's own.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_DIRS=$build/xdg
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
here=$(dirname "$0")
exec dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  exec /usr/bin/python3 "$2" "$3"' bash "$launcher" "$here/accessibility_tree.py" "$velk"
