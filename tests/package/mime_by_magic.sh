#!/usr/bin/env bash
# The dictionaries' MIME type as GLib's file managers see it, in a scratch data folder: a
# dictionary is one by its first bytes, whatever its name, and no other .bin file is.
# Usage: mime_by_magic.sh MIME_XML DICTIONARY
set -euo pipefail
mime_xml=$1 dictionary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages" "$work/files"
cp "$mime_xml" "$work/share/mime/packages/velk.xml"
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/share:/usr/share
update-mime-database "$work/share/mime"

cp "$dictionary" "$work/files/words.bin"
cp "$dictionary" "$work/files/words"
head -c 4096 /dev/urandom >"$work/files/random.bin"
# Random bytes that happen to start with the magic's first letters are no dictionary either.
{ printf 'WQR'; head -c 4096 /dev/urandom; } >"$work/files/almost.bin"
printf 'just some text\n' >"$work/files/notes.bin"

status=0
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for file in words.bin words; do
  type=$(type_of "$work/files/$file")
  [ "$type" = application/x-velk-dictionary ] ||
    { echo "FAIL: a dictionary named $file is $type" >&2; status=1; }
done
for file in random.bin almost.bin notes.bin; do
  type=$(type_of "$work/files/$file")
  [ "$type" != application/x-velk-dictionary ] ||
    { echo "FAIL: $file is called a Velk dictionary" >&2; status=1; }
done
exit $status
