#!/usr/bin/env bash
# Tests completion/velk-cli.bash by calling its completion function as bash does on Tab, for
# each command line of a table, in a folder of known files. Runs once in a plain bash and, when
# bash-completion is installed, once more with it loaded (then the file helpers are its own),
# and checks that bash-completion's loader finds the file under its installed name.
# Usage: bash_completion_test.bash COMPLETION_FILE [BASH_COMPLETION_SCRIPT]
set -u

completion_file=$(realpath "$1")
bash_completion=${2:-/usr/share/bash-completion/bash_completion}

# Each row: the command line up to the cursor, in double quotes, and the completions expected,
# sorted; "~" before them: the completions include these (iconv's list differs between systems).
# The files in the folder: english.bin french.bin words.txt dicts/small.bin; the installed
# dictionaries, as the velk-cli on PATH lists them: english (en) and polish (pl).
cases='
"velk-cli ch"                                check
"velk-cli list -"                            --help --version
"velk-cli check -d p"                        pl polish
"velk-cli c"                                 check close
"velk-cli "                                  build check close dump info list match spell
"velk-cli --"                                --case-sensitive --dict --help --version
"velk-cli -d "                               dicts en english english.bin french.bin pl polish
"velk-cli --dict=e"                          en english english.bin
"velk-cli -sd english.bin c"                 check close
"velk-cli -d english.bin check -"            --case-sensitive --dict --help --invert-match --line-buffered --quiet --version -d -q -s -v
"velk-cli -d english.bin info "              dicts english.bin french.bin
"velk-cli frob -"
"velk-cli check -"                           --case-sensitive --dict --help --invert-match --line-buffered --quiet --version -d -q -s -v
"velk-cli check --i"                         --invert-match
"velk-cli check table -"                     --case-sensitive --dict --help --invert-match --line-buffered --quiet --version -d -q -s -v
"velk-cli check -- -"
"velk-cli check tab"
"velk-cli check "
"velk-cli close --"                          --case-sensitive --dict --distance --help --line-buffered --order --version
"velk-cli match -"                           --case-sensitive --dict --help --order --version -d -s
"velk-cli dump --order "                     alphabetical bytes
"velk-cli match --order=a"                   alphabetical
"velk-cli spell --"                          --case-sensitive --dict --help --ignore-case --line-buffered --line-number --personal --suggest --version
"velk-cli info -"                            --dict --help --version -d
"velk-cli build -"                           --aff --code-page --forms --help --hunspell --input-encoding --language --max-forms --output --skip-invalid --version -o
"velk-cli build --code-page "                iso-8859-16 iso-8859-3 rk1048 utf-8 windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1255 windows-1256 windows-1257 windows-874
"velk-cli build --code-page windows-125"     windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1255 windows-1256 windows-1257
"velk-cli build --code-page=iso"             iso-8859-16 iso-8859-3
"velk-cli build --input-encoding "           ~ UTF-8 WINDOWS-1252
"velk-cli build --input-encoding=WINDOWS-125" ~ WINDOWS-1252
"velk-cli check -d "                         dicts en english english.bin french.bin pl polish
"velk-cli check -d e"                        en english english.bin
"velk-cli close -sd "                        dicts en english english.bin french.bin pl polish
"velk-cli close -ds "
"velk-cli match --dict="                     dicts en english english.bin french.bin pl polish
"velk-cli match --dict=f"                    french.bin
"velk-cli check -d dicts/"                   dicts/small.bin
"velk-cli check -d english.bin -"            --case-sensitive --dict --help --invert-match --line-buffered --quiet --version -d -q -s -v
"velk-cli check -d -- -"                     --case-sensitive --dict --help --invert-match --line-buffered --quiet --version -d -q -s -v
"velk-cli info "                             dicts english.bin french.bin
"velk-cli dump -- e"                         english.bin
"velk-cli build -o "                         dicts english.bin french.bin words.txt
"velk-cli build -o my.bin "                  dicts english.bin french.bin words.txt
"velk-cli build -o my.bin w"                 words.txt
"velk-cli build --output=w"                  words.txt
"velk-cli build -o - --"                     --aff --code-page --forms --help --hunspell --input-encoding --language --max-forms --output --skip-invalid --version
"velk-cli spell "                            dicts english.bin french.bin words.txt
"velk-cli spell -p w"                        words.txt
"velk-cli check -p "
'

# Splits a command line into words as bash does for completion: at blanks, with "=" a word
# of its own; a line ending in a blank ends with an empty word, the one being completed.
split_line() {
  local line=$1 word
  words=()
  for word in $line; do
    while [[ $word == *=* ]]; do
      [[ -n ${word%%=*} ]] && words+=("${word%%=*}")
      words+=("=")
      word=${word#*=}
    done
    [[ -n $word ]] && words+=("$word")
  done
  [[ $line == *" " || ${line: -1} == = ]] && words+=("")
}

# Prints the completions of a command line, sorted, on one line.
complete_line() {
  local words
  split_line "$1"
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMPREPLY=()
  local registration function
  registration=$(complete -p velk-cli 2>/dev/null) || { echo "(no completion for velk-cli)"; return; }
  function=${registration#*-F }
  function=${function%% *}
  "$function" velk-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>&1
  [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort -u | paste -sd' '
}

run_cases() {
  local mode=$1 failed=0 line input expected got want ok
  while IFS= read -r line; do
    [[ $line == '"'* ]] || continue
    input=${line#'"'}
    input=${input%%'"'*}
    expected=${line#'"'"$input"'"'}
    expected=${expected#"${expected%%[! ]*}"}
    got=$(complete_line "$input")
    if [[ $expected == "~ "* ]]; then
      ok=1
      for want in ${expected#"~ "}; do
        [[ " $got " == *" $want "* ]] || ok=0
      done
      ((ok)) && continue
    elif [[ $got == "$expected" ]]; then
      continue
    fi
    echo "FAIL ($mode): \"$input\""
    echo "  expected: $expected"
    echo "  got:      $got"
    failed=1
  done <<<"$cases"
  ((failed)) || echo "ok ($mode): every case"
  return $failed
}

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
cd "$fixture" || exit 2
mkdir dicts
touch english.bin french.bin words.txt dicts/small.bin
stub=$(mktemp -d)
trap 'rm -rf "$fixture" "$stub"' EXIT
printf '#!/bin/sh\nprintf "english\\ten\\tEnglish\\t/x/english.bin\\npolish\\tpl\\tPolish\\t/x/polish.bin\\n"\n' \
  >"$stub/velk-cli"
chmod +x "$stub/velk-cli"
PATH=$stub:$PATH

status=0
(
  # shellcheck disable=SC1090
  source "$completion_file"
  run_cases "plain bash"
) || status=1

if [[ -r $bash_completion ]]; then
  (
    # bash-completion wants an interactive-like shell: programmable completion and extglob.
    shopt -s extglob progcomp
    # shellcheck disable=SC1090
    source "$bash_completion"
    # shellcheck disable=SC1090
    source "$completion_file"
    run_cases "with bash-completion"
  ) || status=1
  (
    # Installed as "velk-cli" in a completions folder, it is found and loaded on demand.
    mkdir -p data/bash-completion/completions
    cp "$completion_file" data/bash-completion/completions/velk-cli
    export XDG_DATA_DIRS=$fixture/data BASH_COMPLETION_USER_DIR=$fixture/none
    shopt -s extglob progcomp
    # shellcheck disable=SC1090
    source "$bash_completion"
    complete -r velk-cli 2>/dev/null
    __load_completion velk-cli
    if [[ $(complete -p velk-cli 2>/dev/null) == *"-F _velk_cli velk-cli" ]]; then
      echo "ok: bash-completion loads it as velk-cli on demand"
    else
      echo "FAIL: bash-completion does not load completions/velk-cli on demand"
      exit 1
    fi
  ) || status=1
else
  echo "bash-completion is not installed ($bash_completion): tested in plain bash only"
fi
exit $status
