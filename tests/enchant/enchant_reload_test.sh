#!/usr/bin/env bash
# enchant-2 -a (run under with_velk_provider.sh) outlives its dictionary: one session, whose
# dictionary is written over in place, rebuilt by rename and renamed over between two lines;
# each answer must come from the new file alone. A file that no longer opens gives no answer
# from it. Prints what differs and exits 1, else 0.
# Usage: enchant_reload_test.sh VELK_CLI
set -euo pipefail
velk_cli=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/dictionaries"
mine=$scratch/dictionaries/mine.bin
printf 'cat\ndog\nthe\n' > "$scratch/english.txt"
printf 'kot\npies\nthe\nlas\n' > "$scratch/polish.txt"
for list in english polish; do
  "$velk_cli" build --language eo -o "$scratch/$list.bin" "$scratch/$list.txt" 2> /dev/null
done
cp "$scratch/english.bin" "$mine"

export VELK_DICTIONARY_DIR=$scratch/dictionaries
coproc ENCHANT { exec enchant-2 -d eo -a 2>&1; }
# Bash forgets these once the process ends.
enchant_pid=$ENCHANT_PID to_enchant=${ENCHANT[1]} from_enchant=${ENCHANT[0]}
failed=0
# The lines of one answer, up to the blank line that ends it, each wait bounded.
answer() {
  local line got=""
  printf '%s\n' "$1" >&"$to_enchant"
  while :; do
    if ! IFS= read -r -t 10 line <&"$from_enchant"; then
      got+="(no blank line within 10 s)"
      break
    fi
    [ -z "$line" ] && break
    got+="$line;"
  done
  printf '%s' "$got"
}
IFS= read -r -t 10 banner <&"$from_enchant" || { echo "no banner from enchant-2 within 10 s"; exit 1; }

english='*;# kot 4;' polish='# cat 0;*;'
step() {
  local what=$1 expected=$2 got
  got=$(answer "cat kot")
  if [ "$got" != "$expected" ]; then
    echo "$what: enchant-2 answered '$got' to \"cat kot\", expected '$expected'"
    failed=1
  fi
}
step "as opened" "$english"
cat "$scratch/polish.bin" > "$mine"
step "written over in place" "$polish"
"$velk_cli" build --language eo -o "$mine" "$scratch/english.txt" 2> /dev/null
step "rebuilt by rename" "$english"
cp "$scratch/polish.bin" "$mine.new" && mv "$mine.new" "$mine"
step "renamed over" "$polish"
# No answer from a file that is not a dictionary: enchant-2 takes the failed check for an
# unknown word and finds no correction.
echo "not a dictionary" > "$mine"
step "no longer a dictionary" '# cat 0;# kot 4;'
cp "$scratch/english.bin" "$mine.new" && mv "$mine.new" "$mine"
step "whole again" "$english"

exec {to_enchant}>&-
wait "$enchant_pid" || true
exit $failed
