#!/usr/bin/env bash
# Compiles a file that holds `#include "HEADER"` alone, with -I for each FOLDER, and checks
# that the header is found (yes) or that the compiler says it cannot find it (no): any other
# failure is a failure of the test.
# Usage: include_resolves.sh CXX HEADER yes|no FOLDER...
set -euo pipefail
cxx=$1 header=$2 resolves=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include "%s"\n' "$header" >"$work/probe.cpp"
flags=()
for folder in "$@"; do flags+=("-I$folder"); done
if "$cxx" -std=c++20 -fsyntax-only "${flags[@]}" "$work/probe.cpp" 2>"$work/errors"; then
  [ "$resolves" = yes ] && { echo "$header resolves, as it must"; exit 0; }
  echo "$header resolves, but this target must not see it; its folders: $*" >&2
  exit 1
fi
if [ "$resolves" = no ] &&
   grep -qE "$header: No such file or directory|'$header' file not found" "$work/errors"; then
  echo "$header is not found, as it must not be"
  exit 0
fi
echo "compiling #include \"$header\" failed; its folders: $*" >&2
cat "$work/errors" >&2
exit 1
