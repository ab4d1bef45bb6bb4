#!/usr/bin/env bash
# Checks velk-cli spell on real text beside hunspell: the GPL and a few manual pages (rendered
# without hyphenation, so that no word is broken at a line end). Prints the words Velk flags
# that stand nowhere whole outside URLs and addresses (fragments: expected none), and each word
# only Velk flags that the word list holds in a case form the rule of prose accepts (expected
# none: every such word is explained by the list).
# Usage: bench/spell_real_text.sh [BUILD_DIR]   (needs hunspell and hunspell-en-us)
set -euo pipefail

build=${1:-build}
cli=$build/cli/velk-cli
dict=$build/dictionaries/english.bin
list=/usr/share/dict/american-english
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp /usr/share/common-licenses/GPL-3 "$work/gpl.txt"
for page in ls grep bash tar find; do
  MANWIDTH=80 man --nh --nj -P cat "$page" 2>/dev/null | col -b >"$work/$page.txt"
done
cat "$work"/*.txt >"$work/all"
echo "text: $(wc -c <"$work/all") bytes (the GPL, ls, grep, bash, tar and find)"

"$cli" spell -d "$dict" "$work/all" | sort -u >"$work/velk" || true
hunspell -d en_US -l "$work/all" | sort -u >"$work/hunspell"
comm -23 "$work/velk" "$work/hunspell" >"$work/only-velk"
echo "flagged: Velk $(wc -l <"$work/velk"), hunspell $(wc -l <"$work/hunspell")," \
  "only Velk $(wc -l <"$work/only-velk")"

# The text without its URLs and addresses, for the look for fragments.
tr -s ' \t' '\n\n' <"$work/all" | grep -v -e '://' -e '@' -e '^www\.' >"$work/plain"
fragments=0
while IFS= read -r word; do
  if ! grep -qwF -- "$word" "$work/plain"; then
    echo "fragment or address part: $word"
    fragments=$((fragments + 1))
  fi
done <"$work/velk"
echo "fragments and address parts: $fragments"

# The entries that the rule of prose lets stand for word: itself; for a Capitalised word or one
# in capitals, the entry in lower case; for one in capitals, the Capitalised entry too.
listed=0
while IFS= read -r word; do
  lower=${word,,}
  forms=("$word")
  [[ $word == "${lower^}" || $word == "${word^^}" ]] && forms+=("$lower")
  [[ $word == "${word^^}" ]] && forms+=("${lower^}")
  for form in "${forms[@]}"; do
    if grep -qxF -- "$form" "$list"; then
      echo "only Velk flags $word, but the word list holds $form"
      listed=$((listed + 1))
      break
    fi
  done
done <"$work/only-velk"
echo "words only Velk flags that the list holds: $listed"
((fragments == 0 && listed == 0))
