#!/usr/bin/env bash
# scripts/package around a stand-in dpkg-buildpackage: it asks for parallel jobs (nproc, or
# DEB_BUILD_OPTIONS' parallel=N), and in its output folder it replaces only the files it made
# itself, keeping a .deb and a backup that others put there.
# Usage: package_script.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/out"
# The stand-in writes what a binary build writes beside the tree, one file named by
# $FAKE_RUN, and records the options it was given.
cat >"$work/bin/dpkg-buildpackage" <<'STUB'
#!/bin/sh
printf '%s\n' "$DEB_BUILD_OPTIONS" >"$FAKE_LOG"
for file in velk_9_amd64.deb velk_9_amd64.changes "velk-run$FAKE_RUN.buildinfo"; do
  echo built >"../$file"
done
STUB
printf '#!/bin/sh\nexit 0\n' >"$work/bin/dpkg-checkbuilddeps"
chmod +x "$work/bin"/*
echo theirs >"$work/out/wamerican_2020.12.07-2_all.deb"
echo theirs >"$work/out/my-backup.tar.gz"
echo theirs >"$work/out/velk_1.0_amd64.deb"

status=0
fail() { echo "FAIL: $*" >&2; status=1; }
run() { # run NUMBER [DEB_BUILD_OPTIONS]
  PATH=$work/bin:$PATH FAKE_RUN=$1 FAKE_LOG=$work/options DEB_BUILD_OPTIONS=${2:-} \
    "$source_dir/scripts/package" "$work/out" >/dev/null 2>&1 || fail "scripts/package failed"
}

run 1
grep -qE "(^| )parallel=$(nproc)( |$)" "$work/options" ||
  fail "the build is not given parallel=$(nproc): $(cat "$work/options")"
run 2 "nocheck parallel=3"
[ "$(cat "$work/options")" = "nocheck parallel=3 noddebs terse" ] ||
  fail "DEB_BUILD_OPTIONS' parallel=3 is not kept: $(cat "$work/options")"
for file in wamerican_2020.12.07-2_all.deb my-backup.tar.gz velk_1.0_amd64.deb; do
  [ "$(cat "$work/out/$file" 2>/dev/null)" = theirs ] || fail "$file, not made by it, is gone"
done
[ ! -e "$work/out/velk-run1.buildinfo" ] || fail "its own file of the first run is left"
for file in velk_9_amd64.deb velk_9_amd64.changes velk-run2.buildinfo; do
  [ -f "$work/out/$file" ] || fail "$file, which it made, is not in the folder"
done
exit $status
