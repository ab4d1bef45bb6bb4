#!/usr/bin/env bash
# Compares a dictionary made from a hunspell dictionary with libhunspell on real text: the
# translations that Debian's packages install for the language (/usr/share/locale/LANG), from
# which up to 2,000 distinct words that hunspell accepts are taken (in a fixed random order).
# Prints how many of them Velk accepts (as check and as spell takes them), and the first
# words check does not find.
# Usage: bench/hunspell_real_text.sh DICT.bin HUNSPELL_DIC LOCALE...
#   e.g. bench/hunspell_real_text.sh build/dictionaries/hebrew.bin he_IL he
# (needs hunspell and gettext's msgunfmt)
set -euo pipefail

bin=$1 dic=$2
shift 2
cli=${VELK_CLI:-$(dirname "$0")/../build/cli/velk-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for locale in "$@"; do
  for mo in /usr/share/locale/"$locale"/LC_MESSAGES/*.mo; do
    [[ -e $mo ]] && msgunfmt "$mo" 2>/dev/null | sed -n 's/^msgstr[^"]*"\(.*\)"$/\1/p'
  done
done >"$work/text"
# Words: runs of letters and marks, with apostrophes between them; menu accelerators (& and
# _) and format directives taken out first.
sed -e 's/[&_]//g' -e 's/%[-0-9.]*[a-zA-Z]//g' -e 's/\\n/ /g' "$work/text" |
  grep -oP "[\p{L}\p{M}]+(?:['’][\p{L}\p{M}]+)*" | sort -u |
  shuf --random-source=<(yes) >"$work/words" || true
# hunspell accepts a word whose letters its encoding lacks (it cannot even hold them): such
# words are left out.
encoding=$(sed -e 's/^\xEF\xBB\xBF//' -e 's/\r$//' "/usr/share/hunspell/$dic.aff" |
  sed -n 's/^SET[[:space:]]*\([^[:space:]]*\).*/\1/p' | head -1)
encoding=${encoding:-ISO8859-1}
encoding=${encoding#microsoft-}
[[ $encoding == TIS620-2533 ]] && encoding=TIS-620
ENCODING=$encoding perl -CSD -MEncode -ne \
  'print if eval { Encode::encode($ENV{ENCODING}, $_, Encode::FB_CROAK | Encode::LEAVE_SRC); 1 }' \
  <"$work/words" >"$work/held"
hunspell -d "/usr/share/hunspell/$dic" -i UTF-8 -G <"$work/held" 2>/dev/null | head -2000 \
  >"$work/accepted" || true
accepted=$(wc -l <"$work/accepted")
# check: the dictionary's words in either case; spell: the words of the text as a checker
# takes them (its word breaks, the case rule of prose).
"$cli" check -v -d "$bin" - <"$work/accepted" >"$work/not-found" || true
"$cli" spell -d "$bin" "$work/accepted" >"$work/unknown" || true
awk -v a="$accepted" -v c="$(wc -l <"$work/not-found")" -v u="$(wc -l <"$work/unknown")" \
  -v n="$(basename "$bin" .bin)" -v w="$(wc -l <"$work/words")" \
  'BEGIN { printf "%s: %d distinct words of real text, hunspell accepts %d; Velk check %d (%.1f%%), spell %d (%.1f%%)\n",
           n, w, a, a - c, a == 0 ? 0 : 100 * (a - c) / a, a - u, a == 0 ? 0 : 100 * (a - u) / a }'
head -12 "$work/not-found" | tr '\n' ' '
echo
