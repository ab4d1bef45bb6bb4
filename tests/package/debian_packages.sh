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
# package when there is one). Information and pedantic notes are shown, not failed on.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$folder"/*.changes; then
  fail "lintian reports errors or warnings"
fi

# Each file in the package that ships it.
expected_files=(
  "velk ./usr/bin/velk"
  "velk ./usr/share/velk/Velk.htm"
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
  "libvelk-dev ./usr/include/velk/velk.h"
  "libvelk-dev ./usr/include/velk/version.h"
  "libvelk-dev ./usr/lib/$multiarch/libvelk_engine.a"
  "libvelk-dev ./usr/lib/$multiarch/libvelk_platform.a"
  "libvelk-dev ./usr/lib/$multiarch/cmake/Velk/VelkConfig.cmake"
  "libvelk-dev ./usr/lib/$multiarch/pkgconfig/velk.pc"
  "velk-dictionary-en ./etc/xdg/Velk/Velk.conf"
  "velk-dictionary-en ./usr/share/velk/english.bin"
  "velk-dictionary-en ./usr/share/velk/british.bin"
)
for entry in "${expected_files[@]}"; do
  read -r package file <<<"$entry"
  dpkg-deb -c "$(deb "$package")" | awk '{print $6}' | grep -qxF "$file" ||
    fail "$package does not hold $file"
done

# The system-wide default is a conffile naming the English dictionary of its own package.
dpkg-deb -e "$(deb velk-dictionary-en)" "$work/control-en"
grep -qx /etc/xdg/Velk/Velk.conf "$work/control-en/conffiles" ||
  fail "/etc/xdg/Velk/Velk.conf is not a conffile"
dpkg-deb --fsys-tarfile "$(deb velk-dictionary-en)" |
  tar -xOf - ./etc/xdg/Velk/Velk.conf | grep -qxF 'dicname="/usr/share/velk/english.bin"' ||
  fail "/etc/xdg/Velk/Velk.conf does not name /usr/share/velk/english.bin"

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

# The static libraries need what velk.pc requires: libvelk-dev depends on the packages that
# hold those modules here.
dev_depends=$(dpkg-deb -f "$(deb libvelk-dev)" Depends)
dpkg-deb --fsys-tarfile "$(deb libvelk-dev)" |
  tar -xOf - "./usr/lib/$multiarch/pkgconfig/velk.pc" >"$work/velk.pc"
for module in $(sed -n 's/^Requires: *//p' "$work/velk.pc" | tr ',' ' '); do
  holder=$(dpkg -S "$(pkg-config --variable=pcfiledir "$module")/$module.pc" | cut -d: -f1)
  grep -qE "(^|, )$holder( |,|$)" <<<"$dev_depends" ||
    fail "libvelk-dev does not depend on $holder, which holds $module.pc"
done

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
  "Abel Babel Mabel babel label " ] || fail "velk-cli close gives other spellings of tabel"
printf 'The qick brown fox\n' >"$work/text.txt"
[ "$("$velk_cli" spell -d "$english" "$work/text.txt")" = qick ] ||
  fail "velk-cli spell does not find the one unknown word"
# velk-ispell finds the packaged dictionaries by name, beside itself.
ispell=$root/usr/bin/velk-ispell
grep -q '^& recieve [0-9]* 0: receive, ' <<<"$("$ispell" -a -d english <<<recieve)" ||
  fail "velk-ispell -d english does not suggest receive for recieve"
[ "$("$ispell" -a -d french <<<maison | sed -n 2p)" = '*' ] ||
  fail "velk-ispell -d french does not know maison"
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
cp -r "$root/usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 ||
  fail "update-mime-database fails on the packaged MIME type"
[ -f "$work/mime/application/x-velk-dictionary.xml" ] ||
  fail "update-mime-database does not register application/x-velk-dictionary"

# The -dev package builds the README's example both ways, with nothing else of Velk around.
"$source_dir/tests/package/build_example.sh" "$source_dir" "$root/usr" "${CXX:-c++}" "$english" ||
  fail "the example does not build against libvelk-dev"

# dpkg installs them all into a root of its own, removes them and leaves only the conffile,
# then purges that too (only the packages with a conffile are still there to purge). The root
# has no system libraries, so dependencies are not checked.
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
[ "$left" = ./etc/xdg/Velk/Velk.conf ] || fail "removing the packages leaves: $left"
left=$(in_droot -P "${packages[@]}" && cd "$droot" && find . -path ./var/lib/dpkg -prune -o \
  -type f -print)
[ -z "$left" ] || fail "purging the packages leaves: $left"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the packages failed" >&2
  exit 1
fi
echo "the packages in $folder passed"
