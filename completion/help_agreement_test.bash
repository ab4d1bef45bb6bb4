#!/usr/bin/env bash
# shellcheck disable=SC2154  # _velk_cli_commands comes with the completion sourced below
# Checks that the manual page and the completion know what velk-cli's own --help says: the
# commands of `velk-cli --help`, and each option of `velk-cli COMMAND --help`, offered by the
# bash completion for that command, named by the zsh completion and by the manual page.
# (The completion may know more: options that velk-cli has not grown yet are not errors here.)
# Usage: help_agreement_test.bash VELK_CLI BASH_COMPLETION ZSH_COMPLETION MAN_PAGE
set -u

velk_cli=$1 bash_file=$2 zsh_file=$3 man_page=$4
# shellcheck disable=SC1090
source "$bash_file"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

help=$("$velk_cli" --help 2>&1) || fail "velk-cli --help exits with status $?"
# The command table: lines of two blanks, then a command's name in small letters.
commands=$(sed -n 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p' <<<"$help" | sort -u)
[[ -n $commands ]] || fail "no command found in velk-cli --help"
for command in $commands; do
  [[ " $_velk_cli_commands " == *" $command "* ]] ||
    fail "velk-cli --help lists the command $command; the bash completion does not"
  grep -q "^ *'$command:" "$zsh_file" ||
    fail "velk-cli --help lists the command $command; the zsh completion does not"
  grep -q "^\.BR $command " "$man_page" ||
    fail "velk-cli --help lists the command $command; the manual page does not describe it"
done
for command in $_velk_cli_commands; do
  grep -qx "$command" <<<"$commands" ||
    fail "the bash completion offers the command $command; velk-cli --help does not list it"
done

for command in $commands; do
  usage=$("$velk_cli" "$command" --help 2>&1)
  status=$?
  if ((status != 0)); then
    fail "velk-cli $command --help exits with status $status:"
    echo "  ${usage//$'\n'/$'\n'  }"
    continue
  fi
  # The option table: lines that begin with blanks and an option, such as
  # "  -d, --dict=PATH   ..." or "      --line-buffered   ...".
  options=$(grep -E '^ +-' <<<"$usage" | sed -E 's/^ +//; s/  .*//; s/[= ][A-Z].*//; s/,/ /g')
  offered=" $(_velk_cli_options "$command") "
  for option in $options; do
    [[ $offered == *" $option "* ]] ||
      fail "velk-cli $command --help has $option; the bash completion of $command does not offer it"
    # As a whole word: "--dict" in {-d+,--dict=}, not in "--dictionary".
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$zsh_file" ||
      fail "velk-cli $command --help has $option; the zsh completion does not name it"
    grep -qE -- "(^|[^a-z\\-])${option//-/\\\\-}([^a-z\\]|\$)" "$man_page" ||
      fail "velk-cli $command --help has $option; the manual page does not name it"
  done
done

((failed)) || echo "ok: the manual page and the completion know every command and option of --help"
exit $failed
