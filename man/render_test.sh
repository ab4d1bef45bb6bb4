#!/usr/bin/env bash
# Renders manual pages as man(1) does for a terminal (-Tutf8) and for print (groff's default
# device), with every warning on, and fails on any warning or error. Also checks that each
# page's title line names the project's version.
# Usage: render_test.sh VERSION PAGE...   (exit 77, skipped, when groff is not installed)
set -u

version=$1
shift
if ! command -v groff >/dev/null; then
  echo "groff is not installed (Debian package groff-base): cannot render the pages"
  exit 77
fi

failed=0
for page in "$@"; do
  name=$(basename "$page")
  ok=1
  for device in utf8 default; do
    args=(-ww -z -man)
    [ "$device" = default ] || args+=(-T"$device")
    if ! messages=$(groff "${args[@]}" "$page" 2>&1) || [ -n "$messages" ]; then
      echo "FAIL: $name does not render cleanly (groff ${args[*]}):"
      printf '%s\n' "${messages:-(no message, exit status not 0)}"
      ok=0
    fi
  done
  if ! grep -q "^\.TH .* \"Velk $version\" " "$page"; then
    echo "FAIL: $name: the .TH line does not say \"Velk $version\":"
    grep '^\.TH' "$page" || echo "(no .TH line)"
    ok=0
  fi
  if [ "$ok" -eq 1 ]; then echo "ok: $name"; else failed=1; fi
done
exit "$failed"
