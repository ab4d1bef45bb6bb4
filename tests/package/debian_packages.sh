#!/usr/bin/env bash
# Checks the Debian packages that scripts/package made: lintian, where each file lies, the
# conffile and the package relations, then unpacks them all into a scratch root and runs the
# packaged programs (velk-cli, velk-ispell, velk) on the packaged dictionaries, man -l on the
# packaged pages, the desktop entry and AppStream validators on the packaged files, and builds
# the README's example against the packaged library; last, dpkg installs, removes and purges
# them in a root of its own.
# Usage: debian_packages.sh FOLDER [SOURCE_DIR]
set -euo pipefail
folder=$(realpath "$1")
source_dir=$(realpath "${2:-$(dirname "$0")/../..}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb() { # the .deb of package $1
  local files=("$folder/$1"_*.deb)
  [ -f "${files[0]}" ] || { echo "no package $1 in $folder" >&2; exit 1; }
  echo "${files[0]}"
}

# lintian on everything the build made (the .changes lists the packages, and the source
# package when there is one): not a tag but those that debian/*lintian-overrides explain,
# information included (an override that no longer matches is a tag too). Pedantic notes
# are shown, not failed on.
if ! lintian --fail-on error,warning,info --display-info --tag-display-limit 0 \
  "$folder"/*.changes; then
  fail "lintian reports tags"
fi

# Each file in the package that ships it.
expected_files=(
  "velk ./usr/bin/velk"
  "velk ./usr/share/velk/Velk.htm"
  "velk ./usr/share/velk/Velk.css"
  "velk ./usr/share/velk/Velk_de.htm"
  "velk ./usr/share/velk/Velk_es.htm"
  "velk ./usr/share/velk/Velk_fr.htm"
  "velk ./usr/share/velk/Velk_pl.htm"
  "velk ./usr/share/velk/Velk_ru.htm"
  "velk ./usr/share/applications/velk.desktop"
  "velk ./usr/share/icons/hicolor/scalable/apps/velk.svg"
  "velk ./usr/share/mime/packages/velk.xml"
  "velk ./usr/share/metainfo/org.example.velk.Velk.metainfo.xml"
  "velk ./usr/share/man/man1/velk.1.gz"
  "velk-cli ./usr/bin/velk-cli"
  "velk-cli ./usr/share/man/man1/velk-cli.1.gz"
  "velk-cli ./usr/share/bash-completion/completions/velk-cli"
  "velk-cli ./usr/share/zsh/vendor-completions/_velk-cli"
  "velk-cli ./usr/bin/velk-ispell"
  "velk-cli ./usr/share/man/man1/velk-ispell.1.gz"
  "velk-cli ./usr/share/bash-completion/completions/velk-ispell"
  "velk-cli ./usr/share/zsh/vendor-completions/_velk-ispell"
  "velk-cli ./usr/bin/velk-lsp"
  "velk-cli ./usr/share/man/man1/velk-lsp.1.gz"
  "libenchant-2-velk ./usr/lib/$multiarch/enchant-2/enchant_velk.so"
  "libvelk-dev ./usr/include/velk/velk.h"
  "libvelk-dev ./usr/include/velk/version.h"
  "libvelk1 ./usr/lib/$multiarch/libvelk.so.1"
  "libvelk-dev ./usr/lib/$multiarch/libvelk.so"
  "libvelk-dev ./usr/lib/$multiarch/libvelk.a"
  "libvelk-dev ./usr/lib/$multiarch/cmake/Velk/VelkConfig.cmake"
  "libvelk-dev ./usr/lib/$multiarch/pkgconfig/velk.pc"
  "velk-cli ./usr/share/doc/velk-cli/README.md.gz"
  "velk-dictionary-en ./usr/share/velk/english.bin"
  "velk-dictionary-en ./usr/share/velk/british.bin"
)
for entry in "${expected_files[@]}"; do
  read -r package file <<<"$entry"
  dpkg-deb -c "$(deb "$package")" | awk '{print $6}' | grep -qxF "$file" ||
    fail "$package does not hold $file"
done

# No package owns the system-wide default setting: the locale chooses, and an administrator
# may write the file.
for file in "$folder"/*.deb; do
  if dpkg-deb -c "$file" | awk '{print $6}' | grep -q '^\./etc/'; then
    fail "$(dpkg-deb -f "$file" Package) ships a file in /etc"
  fi
done

# The project's licence is the MIT (Expat) licence, in the copyright file and the metainfo.
dpkg-deb --fsys-tarfile "$(deb velk)" | tar -xOf - ./usr/share/doc/velk/copyright |
  grep -q '^License: Expat$' || fail "velk's copyright file does not give the Expat licence"

# Every dictionary package provides velk-dictionary; the programs recommend English first.
dictionary_packages=()
for file in "$folder"/velk-dictionary-*_all.deb; do
  package=$(dpkg-deb -f "$file" Package)
  dictionary_packages+=("$package")
  [ "$(dpkg-deb -f "$file" Provides)" = velk-dictionary ] ||
    fail "$package does not provide velk-dictionary"
done
for package in velk velk-cli; do
  [ "$(dpkg-deb -f "$(deb "$package")" Recommends)" = "velk-dictionary-en | velk-dictionary" ] ||
    fail "$package does not recommend velk-dictionary-en | velk-dictionary"
done

# The static library needs what velk.pc requires: libvelk-dev depends on the packages that
# hold those modules here.
dev_depends=$(dpkg-deb -f "$(deb libvelk-dev)" Depends)
dpkg-deb --fsys-tarfile "$(deb libvelk-dev)" |
  tar -xOf - "./usr/lib/$multiarch/pkgconfig/velk.pc" >"$work/velk.pc"
for module in $(sed -n 's/^Requires\(\.private\)\?: *//p' "$work/velk.pc" | tr ',' ' '); do
  holder=$(dpkg -S "$(pkg-config --variable=pcfiledir "$module")/$module.pc" | cut -d: -f1)
  grep -qE "(^|, )$holder( |,|$)" <<<"$dev_depends" ||
    fail "libvelk-dev does not depend on $holder, which holds $module.pc"
done

# The shared library's package: named after its SONAME, with a symbols file, and the -dev
# package tied to its exact version.
[ "$(dpkg-deb -f "$(deb libvelk-dev)" Version)" = "$(dpkg-deb -f "$(deb libvelk1)" Version)" ] ||
  fail "libvelk-dev and libvelk1 differ in version"
grep -qE "(^|, )libvelk1 \(= $(dpkg-deb -f "$(deb libvelk1)" Version)\)" <<<"$dev_depends" ||
  fail "libvelk-dev does not depend on libvelk1 of its own version"
dpkg-deb --ctrl-tarfile "$(deb libvelk1)" | tar -tf - | grep -qx './symbols' ||
  fail "libvelk1 has no symbols file"

# Everything unpacked into one root, as dpkg would lay it out.
root=$work/root
for file in "$folder"/*.deb; do dpkg-deb -x "$file" "$root"; done

# velk-cli and the library's version constants give the packages' version.
package_version=$(dpkg-deb -f "$(deb libvelk-dev)" Version)
grep -qF "kVersionString = \"$package_version\";" "$root/usr/include/velk/version.h" ||
  fail "velk/version.h does not give the packages' version $package_version"
[ "$("$root/usr/bin/velk-cli" --version | head -n 1)" = "velk-cli (Velk) $package_version" ] ||
  fail "velk-cli --version does not give the packages' version $package_version"
velk_cli=$root/usr/bin/velk-cli
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/no-xdg \
  XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Each packaged dictionary loads, and a word taken from its own listing is found in it.
dictionaries=("$root"/usr/share/velk/*.bin)
[ ${#dictionaries[@]} -ge ${#dictionary_packages[@]} ] ||
  fail "fewer dictionaries than dictionary packages"
for dictionary in "${dictionaries[@]}"; do
  word=$("$velk_cli" dump "$dictionary" | sed -n 1000p)
  if [ -z "$word" ] || ! "$velk_cli" check -q -s -d "$dictionary" -- "$word"; then
    fail "velk-cli does not find '$word' in $(basename "$dictionary")"
  fi
done

# Each dictionary package's dictionaries carry its language: velk-dictionary-pt-br holds
# pt-BR, velk-dictionary-en holds en, en-GB and en-US.
for file in "$folder"/velk-dictionary-*_all.deb; do
  package=$(dpkg-deb -f "$file" Package)
  code=${package#velk-dictionary-}
  for dictionary in $(dpkg-deb -c "$file" | awk '$6 ~ /\.bin$/ {print $6}'); do
    tag=$("$velk_cli" info "$root/$dictionary" | sed -n 's/^language: .*(\(.*\))$/\1/p')
    tag=${tag,,}
    [ "$tag" = "$code" ] || [ "${tag%%-*}" = "$code" ] ||
      fail "$package holds $(basename "$dictionary") of language '${tag:-none}'"
  done
done

english=$root/usr/share/velk/english.bin
[ "$("$velk_cli" close -d "$english" tabel | head -n 5 | tr '\n' ' ')" = \
  "Abel Babel Mabel Tavel babel " ] || fail "velk-cli close gives other spellings of tabel"
printf 'The qick brown fox\n' >"$work/text.txt"
[ "$("$velk_cli" spell -d "$english" "$work/text.txt")" = qick ] ||
  fail "velk-cli spell does not find the one unknown word"
# velk-ispell finds the packaged dictionaries by name, beside itself.
ispell=$root/usr/bin/velk-ispell
grep -q '^& recieve [0-9]* 0: receive, ' <<<"$("$ispell" -a -d english <<<recieve)" ||
  fail "velk-ispell -d english does not suggest receive for recieve"
[ "$("$ispell" -a -d french <<<maison | sed -n 2p)" = '*' ] ||
  fail "velk-ispell -d french does not know maison"
# A dictionary by its name, a language tag or a locale name, for both programs; a name that
# is not installed is refused with the list of the installed ones, sorted, each once.
for name in french fr fr_FR fr-FR fr_FR.UTF-8; do
  "$velk_cli" check -q -d "$name" bonjour || fail "velk-cli check -d $name does not know bonjour"
  [ "$("$ispell" -a -d "$name" <<<bonjour | sed -n 2p)" = '*' ] ||
    fail "velk-ispell -d $name does not know bonjour"
done
for entry in en:english en_US:english-huge en_GB.UTF-8:british pl_PL:polish pt_BR:brazilian; do
  path=$("$velk_cli" info -d "${entry%%:*}" | sed -n 's/^file: //p')
  [ "$path" = "$root/usr/share/velk/${entry#*:}.bin" ] ||
    fail "-d ${entry%%:*} opens $path, not ${entry#*:}.bin"
done
refusal=$("$ispell" -a -d klingon 2>&1 >/dev/null || true)
listed=$(sed -n 's/.*the installed ones: //p' <<<"$refusal" | tr -d ' ' | tr ',' '\n' |
  sed 's/(.*//')
[ "$listed" = "$(printf '%s\n' "${dictionaries[@]}" | xargs -n1 basename | sed 's/\.bin$//' |
  LC_ALL=C sort)" ] || fail "velk-ispell's refusal does not list the installed ones once, sorted: $refusal"

# The default: the locale's dictionary, else English, else any, with a note when it is not
# the locale's; a remembered dictionary that is gone gives way to it.
default_of() { # the dictionary velk-cli opens with no -d, and its note, in the environment $@
  env -u LC_ALL -u LC_MESSAGES "$@" "$velk_cli" info 2>"$work/note" | sed -n 's/^file: //p'
}
[ "$(default_of LANG=fr_FR.UTF-8)" = "$root/usr/share/velk/french.bin" ] && [ ! -s "$work/note" ] ||
  fail "with LANG=fr_FR.UTF-8 velk-cli does not open french.bin silently"
[ "$(default_of LANG=ja_JP.UTF-8)" = "$root/usr/share/velk/english.bin" ] &&
  grep -q "ja-JP is installed; using english" "$work/note" ||
  fail "with LANG=ja_JP.UTF-8 velk-cli does not fall back to English with a note"
only_fr=$work/root-fr
for package in velk-cli velk-dictionary-fr; do dpkg-deb -x "$(deb "$package")" "$only_fr"; done
mkdir -p "$HOME/.config/Velk"
printf '[General]\ndicname=/usr/share/velk/english.bin\n' >"$HOME/.config/Velk/Velk.conf"
[ "$(env -u LC_ALL -u LC_MESSAGES LANG=C "$only_fr/usr/bin/velk-cli" info 2>"$work/note" | sed -n 's/^file: //p')" = \
  "$only_fr/usr/share/velk/french.bin" ] &&
  grep -q "^velk-cli: /usr/share/velk/english.bin (named by .*): cannot open: .*; using " \
    "$work/note" || fail "velk-cli does not fall back from a removed dictionary to french.bin"
rm "$HOME/.config/Velk/Velk.conf"

# The packaged pages, help page and README name the packaged paths, and the manual's
# examples run as written.
for file in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/doc/velk-cli/README.md.gz \
  "$root/usr/share/velk/Velk.htm"; do
  ! zcat -f "$file" | grep -n /usr/local/share/velk || fail "$file names /usr/local/share/velk"
done
while read -r program args; do
  # shellcheck disable=SC2086 # the example's words; some show a word that does not exist
  status=0 && "$root/usr/bin/$program" $args >/dev/null || status=$?
  [ "$status" -le 1 ] || fail "velk-cli.1's example fails: $program $args"
done < <(zcat "$root/usr/share/man/man1/velk-cli.1.gz" |
  sed -n 's/^\$ \(velk\\-cli check .*\)/\1/p' | sed 's/\\-/-/g')

QT_QPA_PLATFORM=offscreen "$root/usr/bin/velk" --help | grep -q '^Usage: ' ||
  fail "the packaged velk does not start"

# The manual pages render without a warning.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done

# The desktop entry, the AppStream metainfo and the MIME type as their own tools read them.
desktop-file-validate "$root/usr/share/applications/velk.desktop" ||
  fail "desktop-file-validate rejects velk.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "appstreamcli rejects the metainfo"
"$source_dir/tests/package/mime_by_magic.sh" "$root/usr/share/mime/packages/velk.xml" "$english" ||
  fail "the packaged MIME type is not told by magic alone"
cp -r "$root/usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 ||
  fail "update-mime-database fails on the packaged MIME type"
[ -f "$work/mime/application/x-velk-dictionary.xml" ] ||
  fail "update-mime-database does not register application/x-velk-dictionary"
firmware=$(find /lib/firmware -name '*.bin' -type f -print -quit 2>/dev/null || true)
if [ -n "$firmware" ] && XDG_DATA_HOME=$work/no-data XDG_DATA_DIRS=$work:/usr/share \
  gio info -a standard::content-type "$firmware" | grep -q x-velk-dictionary; then
  fail "$firmware is called a Velk dictionary"
fi

# The -dev package builds the README's example both ways, with nothing else of Velk around.
"$source_dir/tests/package/build_example.sh" "$source_dir" "$root/usr" "${CXX:-c++}" "$english" ||
  fail "the example does not build against libvelk-dev"

# dpkg installs them all into a root of its own, removes them and leaves nothing, then purges
# them. The root has no system libraries, so dependencies are not checked.
droot=$work/dpkg-root
mkdir -p "$droot"/var/lib/dpkg/{info,updates,triggers}
touch "$droot"/var/lib/dpkg/{status,available}
in_droot() { # dpkg's complaints of the missing libraries are shown only when it fails
  fakeroot dpkg --root="$droot" --force-not-root --force-depends "$@" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2 && return 1; }
}
packages=()
for file in "$folder"/*.deb; do packages+=("$(dpkg-deb -f "$file" Package)"); done
in_droot -i "$folder"/*.deb || fail "dpkg does not install the packages"
left=$(in_droot -r "${packages[@]}" && cd "$droot" && find . -path ./var/lib/dpkg -prune -o \
  -type f -print)
[ -z "$left" ] || fail "removing the packages leaves: $left"
left=$(in_droot -P "${packages[@]}" && cd "$droot" && find . -path ./var/lib/dpkg -prune -o \
  -type f -print)
[ -z "$left" ] || fail "purging the packages leaves: $left"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the packages failed" >&2
  exit 1
fi
echo "the packages in $folder passed"
