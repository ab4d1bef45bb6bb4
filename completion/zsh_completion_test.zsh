#!/usr/bin/env zsh
# Tests completion/_velk-cli: it parses (zsh -n), compinit loads it from fpath without a word
# on standard error, and Tab in an interactive zsh (driven through zsh/zpty) offers what each
# row of a table expects, in a folder of known files.
# Usage: zsh_completion_test.zsh COMPLETION_FILE
emulate -L zsh
setopt no_unset pipe_fail extended_glob

completion_file=${1:A}
[[ -r $completion_file ]] || { print -u2 "no such file: $1"; exit 2 }

fixture=$(mktemp -d)
trap 'rm -rf $fixture' EXIT
mkdir -p $fixture/functions $fixture/work/dicts
cp $completion_file $fixture/functions/_velk-cli
touch $fixture/work/{english.bin,french.bin,words.txt,dicts/small.bin}

failed=0
fail() { print -r -- "FAIL: $*"; failed=1 }

# 1. It parses.
if ! zsh -n $completion_file; then
  fail "zsh -n finds a syntax error"
fi

# 2. compinit finds it and binds it to velk-cli, saying nothing on standard error.
loaded=$(cd $fixture/work && HOME=$fixture zsh -f -c '
  fpath=($0 $fpath)
  autoload -Uz compinit && compinit -u -D
  print -r -- $_comps[velk-cli]' $fixture/functions 2>$fixture/stderr) || true
if [[ $loaded != _velk-cli ]]; then
  fail "compinit does not bind _velk-cli to velk-cli (got '$loaded')"
fi
if [[ -s $fixture/stderr ]]; then
  fail "compinit says:"; cat $fixture/stderr
fi

# 3. Tab in an interactive zsh. compadd is wrapped so that every match offered is written to
# a file; each row's matches are compared, sorted, with the row's expectation.
# Each row: the command line up to the cursor, in double quotes, then the matches, sorted
# (as compadd gets them: an option without its "=", a folder without its "/").
cases=(
  '"velk-cli ch"                            check'
  '"velk-cli c"                             check close'
  '"velk-cli "                              build check close dump info list match spell'
  '"velk-cli --"                            --case-sensitive --dict --help --version'
  '"velk-cli -d e"                          english.bin'
  '"velk-cli -d english.bin c"              check close'
  '"velk-cli --dict=english.bin info --"    --dict --help --version'
  '"velk-cli check --"                      --case-sensitive --dict --help --invert-match --line-buffered --quiet --version'
  '"velk-cli check --i"                     --invert-match'
  '"velk-cli check table --i"               --invert-match'
  '"velk-cli check -- --"'
  '"velk-cli check "'
  '"velk-cli close --d"                     --dict --distance'
  '"velk-cli spell --l"                     --line-buffered --line-number'
  '"velk-cli info --"                       --dict --help --version'
  '"velk-cli close --"                      --case-sensitive --dict --distance --help --line-buffered --order --version'
  '"velk-cli dump --order="                 alphabetical bytes'
  '"velk-cli build --"                      --aff --code-page --forms --help --hunspell --input-encoding --language --max-forms --output --skip-invalid --version'
  '"velk-cli build --code-page="            iso-8859-16 iso-8859-3 rk1048 utf-8 windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1255 windows-1256 windows-1257 windows-874'
  '"velk-cli build --code-page=iso"         iso-8859-16 iso-8859-3'
  '"velk-cli build --input-encoding=WINDOWS-1252" WINDOWS-1252'
  '"velk-cli build --input-encoding=ISO-10646/UTF" ISO-10646/UTF-8 ISO-10646/UTF8'
  '"velk-cli check -d "                     dicts english.bin french.bin'
  '"velk-cli match --dict=f"                french.bin'
  '"velk-cli close -s -d e"                 english.bin'
  '"velk-cli check -d dicts/"               small.bin'
  '"velk-cli info "                         dicts english.bin french.bin'
  '"velk-cli build -o my.bin w"             words.txt'
  '"velk-cli spell "                        dicts english.bin french.bin words.txt'
)

# The interactive shell's set-up: compinit, no menus, and compadd wrapped to write down each
# match that completion adds (not the calls that only ask, with -O, -A or -D).
matches=$fixture/matches
cat >$fixture/setup.zsh <<EOF
cd ${(q)fixture}/work
PS1='> ' PROMPT_EOL_MARK=''
fpath=(${(q)fixture}/functions \$fpath)
autoload -Uz compinit && compinit -u -D
zstyle ':completion:*' menu no
unsetopt auto_menu auto_list list_beep beep
# Tab runs completion, then leaves a mark that it is done: zsh drops a completion when
# more keys are already waiting, so the next key is sent only once the mark is there.
velk-test-complete() { zle complete-word; print -r -- done >>${(q)matches}.done }
zle -N velk-test-complete
bindkey '^I' velk-test-complete
compadd() {
  if (( \${@[(I)-[OAD]]} )); then builtin compadd "\$@"; return; fi
  local -a added
  builtin compadd -O added "\$@"
  (( \$#added )) && print -rl -- \$added >>${(q)matches}
  builtin compadd "\$@"
}
EOF
zmodload zsh/zpty
zpty velk zsh -f -i
zpty -w velk "HOME=${(q)fixture} source ${(q)fixture}/setup.zsh"

# Reads what the shell wrote until the marker that `print` gives back, so each step is done.
sync_shell() {
  local out
  zpty -w velk "print -r -- @@done''$1@@"
  zpty -r -m velk out "*@@done$1@@*" || fail "the interactive zsh does not answer"
}
sync_shell 0

# Waits (generously: the machine may be busy) until the Tab sent last has been handled.
wait_for_completion() {
  local tries
  for tries in {1..600}; do
    [[ -e $matches.done ]] && return 0
    sleep 0.05
  done
  return 1
}

local row input expected got n=0
for row in $cases; do
  input=${${row#\"}%%\"*}
  expected=${${row#\"$input\"}##[[:space:]]#}
  : >| $matches
  rm -f $matches.done
  zpty -w -n velk "$input"$'\t'
  wait_for_completion || fail "Tab on \"$input\" never finished"
  zpty -w -n velk $'\C-u'
  sync_shell $(( ++n ))
  got=${(j: :)${(ou)${(f)"$(<$matches)"}}}
  [[ $got == $expected ]] || {
    fail "\"$input\""
    print -r -- "  expected: $expected"
    print -r -- "  got:      $got"
  }
done
zpty -d velk

(( failed )) || print "ok: zsh -n, compinit and ${#cases} completions"
exit $failed
