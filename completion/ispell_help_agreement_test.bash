#!/usr/bin/env bash
# shellcheck disable=SC2154  # _velk_ispell_options comes with the completion sourced below
# Checks that the bash and zsh completions and the manual page know each option of
# velk-ispell --help (which comes from velk-ispell's table of options), that the bash
# completion offers none that --help does not list, and that Tab completes a few lines.
# Usage: ispell_help_agreement_test.bash VELK_ISPELL BASH_COMPLETION ZSH_COMPLETION MAN_PAGE
set -u

velk_ispell=$1 bash_file=$2 zsh_file=$3 man_page=$4
# shellcheck disable=SC1090
source "$bash_file"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

help=$("$velk_ispell" --help 2>&1) || fail "velk-ispell --help exits with status $?"
options=" $(grep -E '^ +-[-a-zA-Z]' <<<"$help" | sed -E 's/^ +//; s/  .*//; s/[= ][A-Z].*//; s/,/ /g' | tr '\n' ' ') "
for option in $options; do
  [[ " $_velk_ispell_options " == *" $option "* ]] ||
    fail "velk-ispell --help has $option; the bash completion does not offer it"
  grep -qE -- "'(\\([^)]*\\))?$option([^a-z-]|\$)" "$zsh_file" ||
    fail "velk-ispell --help has $option; the zsh completion does not name it"
  grep -qE -- "(^|[^a-z\\-])${option//-/\\\\-}([^a-z\\]|\$)" "$man_page" ||
    fail "velk-ispell --help has $option; the manual page does not name it"
done
for option in $_velk_ispell_options; do
  [[ $options == *" $option "* ]] ||
    fail "the bash completion offers $option; velk-ispell --help does not list it"
done

# Tab on "velk-ispell -d eng" and "velk-ispell --h".
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _velk_ispell
  echo "${COMPREPLY[*]}"
}
[[ $(complete_line velk-ispell -d eng) == english* ]] || fail "Tab after -d eng does not give english"
[[ $(complete_line velk-ispell --h) == "--help" ]] || fail "Tab on --h does not give --help"

((failed)) || echo "ok: the manual page and the completion know every option of velk-ispell --help"
exit $failed
