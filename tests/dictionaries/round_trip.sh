#!/bin/sh
# A bundled dictionary gives back its word list: velk-cli dump prints, in UTF-8, the list's
# distinct words in the byte order of the code page the dictionary is in, and velk-cli info
# names that code page. The expected words come from iconv and sort, not from Velk; with
# --skip-invalid, the lines the code page cannot hold are left out of them.
# Usage: round_trip.sh VELK_CLI DICTIONARY WORD_LIST CODE_PAGE [BUILD OPTIONS...]
set -eu
cli=$1 dictionary=$2 list=$3 code_page=$4
shift 4
encoding=UTF-8 skip=no
for option in "$@"; do
  case $option in
    --input-encoding=*) encoding=${option#--input-encoding=} ;;
    --skip-invalid) skip=yes ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

iconv -f "$encoding" -t UTF-8 "$list" | sed 's/\r$//' | grep -v '^$' >"$work/utf8"
if [ $skip = yes ]; then
  # Lines that come back changed from the code page held a character it lacks.
  iconv -c -f UTF-8 -t "$code_page" "$work/utf8" | iconv -f "$code_page" -t UTF-8 >"$work/back"
  awk 'NR == FNR { back[FNR] = $0; next } back[FNR] == $0' "$work/back" "$work/utf8" \
    >"$work/held"
  mv "$work/held" "$work/utf8"
fi
iconv -f UTF-8 -t "$code_page" "$work/utf8" | LC_ALL=C sort -u |
  iconv -f "$code_page" -t UTF-8 >"$work/expected"

"$cli" dump "$dictionary" >"$work/dumped"
if ! cmp -s "$work/expected" "$work/dumped"; then
  echo "velk-cli dump $dictionary differs from $list in $code_page byte order:" >&2
  diff "$work/expected" "$work/dumped" | head -n 20 >&2
  exit 1
fi
"$cli" info "$dictionary" >"$work/info"
if ! grep -qx "code page: $code_page" "$work/info"; then
  echo "velk-cli info $dictionary does not name the code page $code_page:" >&2
  cat "$work/info" >&2
  exit 1
fi
echo "$(wc -l <"$work/dumped") words of $list, in $code_page"
