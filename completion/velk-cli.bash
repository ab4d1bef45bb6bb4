# bash completion for velk-cli                                    -*- shell-script -*-
#
# Completes velk-cli's commands, each command's options, dictionaries (the installed ones by
# name and language, and *.bin files) for -d/--dict
# and for info and dump, files for -o/--output, -p/--personal and the operands of build and
# spell, code page names for --code-page and iconv's encoding names for --input-encoding.
# Works on its own; uses bash-completion's file completion when that is loaded.

_velk_cli_commands="check close match spell info dump list build"
_velk_cli_code_pages="windows-1250 windows-1251 windows-1252 windows-1253 windows-1254
windows-1257 iso-8859-3 iso-8859-16 windows-1255 windows-1256 windows-874 rk1048 utf-8"

# The options of command $1; "" for those before the command.
_velk_cli_options() {
  local dict="-d --dict" case="-s --case-sensitive" std="--help --version"
  case $1 in
    "") echo "$dict $case -h $std" ;;
    check) echo "$dict $case -v --invert-match -q --quiet --line-buffered $std" ;;
    close) echo "$dict $case --distance --order --line-buffered $std" ;;
    match) echo "$dict $case --order $std" ;;
    spell) echo "$dict $case -i --ignore-case -n --line-number --suggest -p --personal --line-buffered $std" ;;
    info) echo "$dict $std" ;;
    dump) echo "$dict --order $std" ;;
    list) echo "$std" ;;
    build) echo "-o --output --code-page --input-encoding --language --skip-invalid --hunspell --aff --forms --max-forms $std" ;;
  esac
}

# The options of command $1 ("" before the command) that take a value.
_velk_cli_value_options() {
  case $1 in
    "" | check | info) echo "-d --dict" ;;
    close | match | dump) echo "-d --dict --order" ;;
    spell) echo "-d --dict -p --personal" ;;
    build) echo "-o --output --code-page --input-encoding --language" ;;
  esac
}

# The option of command $2 whose value is the next word, when word $1 is written without its
# value: "--dict", "-d", or a cluster of flags ending with one ("-sd" gives "-d").
_velk_cli_option_wanting_value() {
  local word=$1 valued
  valued=" $(_velk_cli_value_options "$2") "
  if [[ $word == --?* && $word != *=* ]]; then
    [[ $valued == *" $word "* ]] && echo "$word"
    return
  fi
  [[ $word == -[!-]* ]] || return
  local letters=${word#-} k
  for ((k = 0; k < ${#letters}; k++)); do
    if [[ $valued == *" -${letters:k:1} "* ]]; then
      # The rest of the cluster, if any, is the value itself (-dFILE).
      ((k == ${#letters} - 1)) && echo "-${letters:k:1}"
      return
    fi
  done
}

# Adds the lines of standard input to COMPREPLY, as they are (no splitting at blanks, no
# globbing).
_velk_cli_add() {
  mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY
}

# Adds to COMPREPLY the files that begin with $1; with $2 (an extension such as "bin"), only
# those files and the folders that may hold them.
_velk_cli_files() {
  if declare -F _filedir >/dev/null; then
    local cur=$1
    _filedir ${2:+"$2"}
    return
  fi
  compopt -o filenames 2>/dev/null
  if [[ -n ${2-} ]]; then
    _velk_cli_add < <(compgen -d -- "$1"; compgen -f -X "!*.$2" -- "$1")
  else
    _velk_cli_add < <(compgen -f -- "$1")
  fi
}

# The installed dictionaries' names and languages as velk-cli lists them now, then dictionary
# files.
_velk_cli_dictionaries() {
  _velk_cli_add < <(compgen -W "$(velk-cli list 2>/dev/null | cut -f1,2 | tr '\t' '\n' | grep .)" -- "$1")
  _velk_cli_files "$1" bin
}

# iconv's names for encodings, or a few common ones when iconv cannot list them.
_velk_cli_encodings() {
  local names
  names=$(iconv -l 2>/dev/null | sed 's|[, ]\{1,\}|\n|g' | sed -n 's|//*$||; /./p')
  echo "${names:-UTF-8 WINDOWS-1252 CP1252 ISO-8859-1 ISO-8859-15 LATIN1}"
}

# Completes $2, the value of option $1.
_velk_cli_value() {
  case $1 in
    -d | --dict) _velk_cli_dictionaries "$2" ;;
    -o | --output | -p | --personal) _velk_cli_files "$2" ;;
    --code-page) _velk_cli_add < <(compgen -W "$_velk_cli_code_pages" -- "$2") ;;
    --order) _velk_cli_add < <(compgen -W "bytes alphabetical" -- "$2") ;;
    --input-encoding) _velk_cli_add < <(compgen -W "$(_velk_cli_encodings)" -- "$2") ;;
  esac
}

# Completes the word under the cursor when it is an option of command $1 (or the value of one)
# among the words from $2 on; returns 1 when it did, or when it is the command to complete.
# Otherwise sets at to the first operand ("" for the command: at is then the command's word).
_velk_cli_complete_options() {
  local command=$1 option wanted=
  for ((i = $2; i < cword; i++)); do
    w=${words[i]}
    if [[ -n $wanted ]]; then
      wanted=
    elif [[ $w == -- ]]; then
      [[ -n $command ]] && return 0 # after "--": operands only
    elif [[ $w == -* ]]; then
      wanted=$(_velk_cli_option_wanting_value "$w" "$command")
    elif [[ -z $command ]]; then
      at=$i
      return 0
    fi
  done
  if [[ -n $wanted ]]; then # -d FILE
    _velk_cli_value "$wanted" "$cur"
  elif [[ $cur == --?*=* ]]; then # --dict=FILE
    option=${cur%%=*}
    _velk_cli_value "$option" "${cur#*=}"
    # When "=" does not split words, the option is part of the word being completed.
    [[ ${COMP_WORDS[COMP_CWORD]} == "$cur" && ${#COMPREPLY[@]} -gt 0 ]] &&
      COMPREPLY=("${COMPREPLY[@]/#/$option=}")
  elif [[ $cur == -* ]]; then
    _velk_cli_add < <(compgen -W "$(_velk_cli_options "$command")" -- "$cur")
  elif [[ -z $command ]]; then
    _velk_cli_add < <(compgen -W "$_velk_cli_commands" -- "$cur")
  else
    return 0
  fi
  return 1
}

_velk_cli() {
  COMPREPLY=()
  # The words as velk-cli will see them: bash splits "--dict=FILE" at "=" (COMP_WORDBREAKS),
  # so join "--dict" "=" "FILE" again.
  local -a words=()
  local i w cword=0 joining=
  for ((i = 0; i < ${#COMP_WORDS[@]}; i++)); do
    w=${COMP_WORDS[i]}
    if [[ $w == = && ${#words[@]} -gt 1 && ${words[-1]} == --?* && ${words[-1]} != *=* ]]; then
      words[-1]+='='
      joining=1
    elif [[ -n $joining ]]; then
      words[-1]+=$w
      joining=
    else
      words+=("$w")
    fi
    ((i == COMP_CWORD)) && cword=$((${#words[@]} - 1))
  done
  local cur=${words[cword]}

  # The command: the first word that is neither an option nor an option's value. Before it,
  # the options that every dictionary command takes.
  local at=0 command=
  _velk_cli_complete_options "" 1 || return
  command=${words[at]}
  [[ " $_velk_cli_commands " == *" $command "* ]] || return
  _velk_cli_complete_options "$command" $((at + 1)) || return

  case $command in
    info | dump) _velk_cli_files "$cur" bin ;;
    spell | build) _velk_cli_files "$cur" ;;
    *) ;; # words, queries and patterns: nothing to offer
  esac
}

complete -F _velk_cli velk-cli
