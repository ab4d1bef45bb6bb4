#!/usr/bin/env bash
# Checks a dictionary beside libhunspell on real text of its language: the translated messages
# (msgstr) of the .mo files under /usr/share/locale/LANG. Every run of letters is a word; each
# is checked by both, and the words that one accepts and the other refuses are counted per
# 1,000 words of text, repeats included, with the most frequent of each kind.
# Usage: bench/hunspell_agreement.sh DICT.bin HUNSPELL_NAME LOCALE [SHOW]
#        (e.g. build/german.bin de_DE de; SHOW: how many examples of each kind, 15 unless told)
set -euo pipefail

dict=$1 hunspell_name=$2 locale=$3 show=${4:-15}
cli=${VELK_CLI:-build/cli/velk-cli}
work=$(mktemp -d)
[[ -n ${KEEP:-} ]] || trap 'rm -rf "$work"' EXIT; echo "work: $work" >&2

for mo in /usr/share/locale/"$locale"/LC_MESSAGES/*.mo; do
  msgunfmt --no-wrap "$mo" 2>/dev/null | sed -n 's/^msgstr\(\[[0-9]*\]\)\? "\(.*\)"$/\2/p'
done >"$work/text"
# Words: runs of letters, without format directives (%s), escapes (\n) and markup (&amp;).
sed -e 's/\\[nt]/ /g' -e 's/%[0-9$]*[a-zA-Z]/ /g' -e 's/&[a-z]*;/ /g' -e 's/_//g' "$work/text" |
  grep -oP '\p{L}+' >"$work/words" || true
sort "$work/words" | uniq -c | awk '{print $2 "\t" $1}' | sort >"$work/counts"
cut -f1 "$work/counts" >"$work/distinct"

status=0
"$cli" spell -d "$dict" "$work/distinct" >"$work/velk-out" || status=$?
((status <= 1)) || exit 2
sort -u "$work/velk-out" >"$work/velk-refuses"
hunspell -d "$hunspell_name" -l <"$work/distinct" | sort -u >"$work/hunspell-refuses"
total=$(wc -l <"$work/words")

# Counts, with their examples, of the words in $1 (sorted) weighed by their repeats.
weigh() { join -t $'\t' "$1" "$work/counts" | sort -t $'\t' -k2,2nr; }
comm -23 "$work/velk-refuses" "$work/hunspell-refuses" >"$work/only-velk-refuses"
comm -13 "$work/velk-refuses" "$work/hunspell-refuses" >"$work/only-hunspell-refuses"
weigh "$work/only-velk-refuses" >"$work/a"
weigh "$work/only-hunspell-refuses" >"$work/b"
sum() { awk -F '\t' '{s += $2} END {print s + 0}' "$1"; }
per1000() { awk -v n="$1" -v t="$total" 'BEGIN {printf "%.1f", t ? 1000 * n / t : 0}'; }
echo "$locale: $total words ($(wc -l <"$work/distinct") distinct)"
echo "hunspell accepts, Velk refuses: $(sum "$work/a") ($(per1000 "$(sum "$work/a")") per 1,000)," \
  "$(wc -l <"$work/a") distinct: $(head -n "$show" "$work/a" | cut -f1 | tr '\n' ' ')"
echo "Velk accepts, hunspell refuses: $(sum "$work/b") ($(per1000 "$(sum "$work/b")") per 1,000)," \
  "$(wc -l <"$work/b") distinct: $(head -n "$show" "$work/b" | cut -f1 | tr '\n' ' ')"
