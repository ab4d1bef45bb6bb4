#!/usr/bin/env bash
# shellcheck disable=SC2154  # _velk_cli_commands and _velk_ispell_options come with the completion
# Checks that the manual page and the completion know what the program's own --help says (and
# --help comes from the program's table of options). For velk-cli: the commands of
# `velk-cli --help`, and each option of `velk-cli COMMAND --help` and of the options before
# the command, offered by the bash completion there, named by the zsh completion and by the
# manual page, and no option offered that --help does not list. For velk-ispell: the same for
# its options, and Tab on two command lines.
# Usage: help_agreement_test.bash PROGRAM BASH_COMPLETION ZSH_COMPLETION MAN_PAGE
set -u

program=$1 bash_file=$2 zsh_file=$3 man_page=$4
velk_cli=$program name=$(basename "$program")
# shellcheck disable=SC1090
source "$bash_file"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

help=$("$program" --help 2>&1) || fail "$program --help exits with status $?"
# The option table of a --help text: lines that begin with blanks and an option, such as
# "  -d, --dict=PATH   ...", "      --suggest[=N]   ..." or "      --line-buffered   ...".
option_table() {
  grep -E '^ +-[-a-zA-Z]' | sed -E 's/^ +//; s/  .*//; s/\[?[= ][A-Z].*//; s/,/ /g'
}

# Checks the options of $1 (a command, or "" for those before it) against the help text $2.
check_options() {
  local command=$1 usage=$2 where=${1:+ $1} options offered option
  options=" $(option_table <<<"$usage" | tr '\n' ' ') "
  offered=" $(_velk_cli_options "$command") "
  for option in $options; do
    [[ $offered == *" $option "* ]] ||
      fail "$name$where --help has $option; the bash completion${where:+ of$where} does not offer it"
    # As a whole word: "--dict" in {-d+,--dict=}, not in "--dictionary".
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$zsh_file" ||
      fail "$name$where --help has $option; the zsh completion does not name it"
    grep -qE -- "(^|[^a-z\\-])${option//-/\\\\-}([^a-z\\]|\$)" "$man_page" ||
      fail "$name$where --help has $option; the manual page does not name it"
  done
  for option in $offered; do
    [[ $options == *" $option "* ]] ||
      fail "the bash completion${where:+ of$where} offers $option; $name$where --help does not list it"
  done
}

if [[ $name == velk-ispell ]]; then
  _velk_cli_options() { echo "$_velk_ispell_options"; }
  check_options "" "$help"
  # Tab on "velk-ispell -d eng" (the names come from the velk-cli on PATH) and
  # "velk-ispell --h".
  complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _velk_ispell
    echo "${COMPREPLY[*]}"
  }
  [[ $(complete_line velk-ispell -d eng) == english* ]] || fail "Tab after -d eng: no english"
  [[ $(complete_line velk-ispell --h) == "--help" ]] || fail "Tab on --h does not give --help"
  ((failed)) || echo "ok: the manual page and the completion know every option of --help"
  exit $failed
fi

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

check_options "" "$help"
for command in $commands; do
  usage=$("$velk_cli" "$command" --help 2>&1)
  status=$?
  if ((status != 0)); then
    fail "velk-cli $command --help exits with status $status:"
    echo "  ${usage//$'\n'/$'\n'  }"
    continue
  fi
  check_options "$command" "$usage"
done

((failed)) || echo "ok: the manual page and the completion know every command and option of --help"
exit $failed
