# bash completion for velk-ispell                                 -*- shell-script -*-
#
# Completes velk-ispell's options, dictionaries (*.bin files and the installed names and
# languages) for -d and
# files for -p. Works on its own; uses bash-completion's file completion when that is loaded.

_velk_ispell_options="-a -l -d -p -v -i --encoding -m -B -C -S -t -n -H --help --version"

_velk_ispell() {
  COMPREPLY=()
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  case $prev in
    -d)
      # The installed dictionaries' names and languages as velk-cli lists them now, and
      # dictionary files.
      mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -W "$(velk-cli list 2>/dev/null |
        cut -f1,2 | tr '\t' '\n' | grep .)" -- "$cur")
      compopt -o filenames 2>/dev/null
      mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.bin' -- "$cur")
      return
      ;;
    -p)
      compopt -o filenames 2>/dev/null
      mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    -i)
      mapfile -t COMPREPLY < <(compgen -W "utf-8" -- "$cur")
      return
      ;;
  esac
  if [[ $cur == --encoding=* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "--encoding=utf-8" -- "$cur")
    return
  fi
  [[ $cur == -* ]] && mapfile -t COMPREPLY < <(compgen -W "$_velk_ispell_options" -- "$cur")
}

complete -F _velk_ispell velk-ispell
