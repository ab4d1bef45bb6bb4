#!/usr/bin/env bash
# Compares a dictionary made from a hunspell dictionary with libhunspell on real text: the
# translations that Debian's packages install for the language (/usr/share/locale/LANG), from
# which up to 2,000 distinct words that hunspell accepts are taken (in a fixed random order).
# Prints how many of them Velk accepts, and the first it does not.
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
hunspell -d "/usr/share/hunspell/$dic" -i UTF-8 -G <"$work/words" 2>/dev/null | head -2000 \
  >"$work/accepted" || true
accepted=$(wc -l <"$work/accepted")
"$cli" spell -d "$bin" "$work/accepted" >"$work/unknown" || true
unknown=$(wc -l <"$work/unknown")
awk -v a="$accepted" -v u="$unknown" -v n="$(basename "$bin" .bin)" -v w="$(wc -l <"$work/words")" \
  'BEGIN { printf "%s: %d words of real text (%d distinct), hunspell accepts %d, Velk %d of them (%.1f%%)\n",
           n, w, w, a, a - u, a == 0 ? 0 : 100 * (a - u) / a }'
head -20 "$work/unknown" | tr '\n' ' '
echo
