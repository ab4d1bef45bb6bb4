#!/usr/bin/env bash
# Enchant's own tools with Velk's provider (run under with_velk_provider.sh):
# enchant-lsmod-2 lists Velk's dictionaries under their tags, and enchant-2 -a flags exactly
# the words that velk-cli spell flags, each with spell's best correction first.
# Usage: enchant_pipe_test.sh VELK_CLI TEXT TAG DICTIONARY [TEXT TAG DICTIONARY...]
set -euo pipefail
velk_cli=$1
shift
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

enchant-lsmod-2 -list-dicts > "$scratch/list"
for tag in pl pl_PL en en_US en_GB de de_DE; do
  if ! grep -qx "$tag (velk)" "$scratch/list"; then
    echo "enchant-lsmod-2 -list-dicts does not list $tag (velk):" && cat "$scratch/list"
    failed=1
  fi
done

while [ $# -ge 3 ]; do
  text=$1 tag=$2 dictionary=$3
  shift 3
  if [ "$(enchant-lsmod-2 -lang "$tag")" != "$tag (velk)" ]; then
    echo "enchant-lsmod-2 -lang $tag: $(enchant-lsmod-2 -lang "$tag"), not velk"
    failed=1
  fi
  # "& WORD COUNT OFFSET: FIRST, ..." and "# WORD OFFSET": each word once, as spell lists them.
  enchant-2 -d "$tag" -a < "$text" |
    awk '/^[&#]/ && !seen[$2]++ { first = ""; if ($1 == "&") { split($0, a, ": "); split(a[2], c, ", "); first = c[1] } print $2 (first == "" ? "" : "\t" first) }' \
      > "$scratch/enchant"
  # spell's status is 1 when it finds an unknown word.
  "$velk_cli" spell -d "$dictionary" --suggest "$text" > "$scratch/suggest" || [ $? -eq 1 ]
  cut -f1,2 "$scratch/suggest" > "$scratch/spell"
  if ! diff "$scratch/spell" "$scratch/enchant" > "$scratch/diff"; then
    echo "enchant-2 -d $tag -a on $text differs from velk-cli spell (< spell, > enchant):"
    cat "$scratch/diff"
    failed=1
  fi
done
exit $failed
