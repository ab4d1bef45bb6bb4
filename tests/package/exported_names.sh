#!/usr/bin/env bash
# The shared library exports the public interface and nothing else: every symbol it defines
# is of namespace velk, and each name in it (velk::Dictionary::Open: Dictionary, Open) is
# declared in an installed header; each function the headers declare is exported. Its SONAME
# carries the project's major version, and the package's symbols file lists every export.
# Usage: exported_names.sh LIBRARY MAJOR SYMBOLS_FILE HEADER...   (SYMBOLS_FILE "-": not checked,
# as for a sanitizer build, whose library exports more of the compiler's own)
set -euo pipefail
library=$1 major=$2 symbols_file=$3
shift 3
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
if [ "$soname" != "libvelk.so.$major" ]; then
  echo "$library: SONAME '$soname', not libvelk.so.$major" >&2
  exit 1
fi
words=$(sed 's/[^A-Za-z0-9_]/\n/g' "$@" | sort -u)
symbols=$(nm -D --defined-only -C "$library" | cut -d' ' -f3-)
[ -n "$symbols" ] || { echo "$library exports nothing" >&2; exit 1; }
strays=()
while IFS= read -r symbol; do
  name=${symbol#vtable for }
  name=${name#typeinfo for }
  name=${name#typeinfo name for }
  name=${name%%(*}
  if [[ $name != velk::* ]]; then
    strays+=("$symbol")
    continue
  fi
  # Parts of the name: no template arguments, ABI tags, destructor's ~ or operators.
  # shellcheck disable=SC2013 # the parts are words
  for part in $(sed 's/\[abi:[^]]*\]//g; s/<.*//; s/::/ /g; s/~//g; s/operator[^ ]*//g' \
                <<<"${name#velk::}"); do
    grep -qx -- "$part" <<<"$words" || { strays+=("$symbol"); break; }
  done
done <<<"$symbols"
if [ ${#strays[@]} -gt 0 ]; then
  echo "$library exports names that no installed header declares:" >&2
  printf '  %s\n' "${strays[@]}" >&2
  exit 1
fi

# And the other way: each function that a header declares at namespace scope (a line that
# starts a declaration in the first column, not inline, constexpr nor a template's) is
# exported, so a declaration without VELK_EXPORT is caught.
missing=()
# shellcheck disable=SC2013 # the names are words
for name in $(awk '
    /^template/ { template = 1; next }
    template { template = 0; next }
    /^(inline|constexpr|static|class|struct|enum|namespace|using|typedef|#|\/\/|}|[ \t])/ { next }
    /\(/ && !/\{ *$/ {
      line = $0; sub(/\(.*/, "", line); n = split(line, words, /[ *&]+/); print words[n]
    }' "$@" | sort -u); do
  grep -qE "^velk::$name(\[abi:[^]]*\])*\(" <<<"$symbols" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "$library does not export these functions of the installed headers (VELK_EXPORT):" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
# The package build refuses an export that the symbols file lacks: say so here already.
unlisted=()
[ "$symbols_file" = - ] || while IFS= read -r symbol; do
  grep -qF -- "(c++)\"$symbol@Base\"" "$symbols_file" || unlisted+=("$symbol")
done <<<"$symbols"
if [ ${#unlisted[@]} -gt 0 ]; then
  echo "$symbols_file lacks these exports (scripts/library-symbols writes them in):" >&2
  printf '  %s\n' "${unlisted[@]}" >&2
  exit 1
fi
echo "$library ($soname) exports $(wc -l <<<"$symbols") symbols, all of the public interface"
