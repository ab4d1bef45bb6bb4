#!/usr/bin/env bash
# Builds the example against an installed library, through find_package(Velk) and through
# pkg-config with the shared library, and through pkg-config --static with the static one,
# then runs the three builds on a dictionary. LIBRARY is a build folder, whose Runtime and
# Development components are installed into a temporary prefix first, or a prefix that
# already holds the library (a root where libvelk1 and libvelk-dev are unpacked: its usr). The README shows the
# example: its copy there must be the file built here.
# Usage: build_example.sh SOURCE_DIR LIBRARY CXX DICTIONARY [FLAGS]
set -euo pipefail
source_dir=$1 library=$2 cxx=$3 dictionary=$4 flags=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

example=$source_dir/examples/velk_example.cpp
readme_copy=$(sed -n '/<!-- example: examples\/velk_example.cpp -->/,/^```$/p' \
  "$source_dir/README.md" | sed '1,2d;$d')
if [ "$readme_copy" != "$(cat "$example")" ]; then
  echo "README.md's example differs from examples/velk_example.cpp" >&2
  exit 1
fi

# velk.pc names the install's own folders: a root elsewhere is its sysroot.
prefix=$library sysroot=${library%/usr}
if [ -f "$library/CMakeCache.txt" ]; then
  sysroot=$work/root
  prefix=$sysroot$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$library/CMakeCache.txt")
  for component in Runtime Development; do
    DESTDIR=$sysroot cmake --install "$library" --component $component >/dev/null
  done
fi
# The interface shows what a user needs and nothing of the trie's insides.
if grep -rniE 'cell|base|label' "$prefix/include/velk"; then
  echo "the installed headers name the engine's cells, bases or labels" >&2
  exit 1
fi

# One installed target, Velk::velk, for the one library.
targets=$(find "$prefix" -name VelkTargets.cmake -exec sed -n 's/^add_library(\([^ ]*\) .*/\1/p' {} +)
if [ "$targets" != Velk::velk ]; then
  echo "the CMake package gives the targets '$targets', not Velk::velk alone" >&2
  exit 1
fi

cmake -S "$source_dir/examples" -B "$work/by-cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/by-cmake" >/dev/null

libdir=$(find "$prefix" -name velk.pc -printf '%h\n')
pc=$libdir/velk.pc
grep -qx "includedir=${prefix#"$sysroot"}/include" "$pc" ||
  { echo "velk.pc does not name the install's include folder:" >&2; cat "$pc" >&2; exit 1; }
# pkg-config's flags alone, with no -std of our own: velk.pc gives what the headers need. Once
# with the shared library, once with the static one (--static, libvelk.a named outright).
pkg_config() {
  PKG_CONFIG_PATH=$libdir PKG_CONFIG_SYSROOT_DIR=$sysroot PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 \
    PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 pkg-config "$@" velk
}
# shellcheck disable=SC2086,SC2046 # the flags are words
"$cxx" $flags -o "$work/by-pkg-config" "$example" $(pkg_config --cflags --libs)
# shellcheck disable=SC2086,SC2046
"$cxx" $flags -o "$work/by-pkg-config-static" "$example" \
  $(pkg_config --cflags --static --libs | sed 's/-lvelk\b/-l:libvelk.a/')

# The shared builds load libvelk.so.N; the static one holds the library.
needs_library() { readelf -d "$1" | grep -q 'NEEDED.*\[libvelk\.so\.'; }
for program in "$work/by-cmake/velk_example" "$work/by-pkg-config"; do
  needs_library "$program" || { echo "$program does not load libvelk.so" >&2; exit 1; }
done
if needs_library "$work/by-pkg-config-static"; then
  echo "the static build loads libvelk.so" >&2
  exit 1
fi

for program in "$work/by-cmake/velk_example" "$work/by-pkg-config" \
               "$work/by-pkg-config-static"; do
  output=$(LD_LIBRARY_PATH=$libdir/.. "$program" "$dictionary" table)
  if ! grep -qx 'match: tables' <<<"$output" || ! grep -qx 'close: cable 1' <<<"$output" ||
     [ "$(head -n1 <<<"$output")" != exists ]; then
    echo "$program gave:" >&2
    printf '%s\n' "$output" >&2
    exit 1
  fi
done
echo "the example builds and runs through find_package and pkg-config, shared and static"
