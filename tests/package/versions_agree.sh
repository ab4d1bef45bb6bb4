#!/usr/bin/env bash
# The Debian changelog's newest entry and the AppStream metainfo's newest release name the
# project's version, so that a new version cannot ship under the old one's number.
# Usage: versions_agree.sh VERSION SOURCE_DIR
set -euo pipefail
version=$1 source_dir=$2
status=0
changelog=$(sed -n '1s/^velk (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
if [ "$changelog" != "$version" ]; then
  echo "debian/changelog's newest entry is $changelog, the project is $version" >&2
  status=1
fi
metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$source_dir"/resources/*.metainfo.xml | head -n 1)
if [ "$metainfo" != "$version" ]; then
  echo "the metainfo's newest release is $metainfo, the project is $version" >&2
  status=1
fi
exit $status
