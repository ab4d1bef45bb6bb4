#!/usr/bin/env bash
# Runs a command with Velk's Enchant provider loaded as an installed one would be, without
# installing it: in a private mount namespace, Enchant's provider folder shows a scratch
# folder that holds copies of the system's providers and the provider under test. An
# ordering file names velk first for every language; Enchant's and Velk's personal lists
# live in the scratch folder.
# Usage: with_velk_provider.sh PROVIDER.so ENCHANT_MODULE_DIR SCRATCH COMMAND [ARG...]
# Exits 77 (CTest's skip) when the system gives no user namespaces.
set -euo pipefail
provider=$1 module_dir=$2 scratch=$3
shift 3

rm -rf "$scratch"
mkdir -p "$scratch/modules" "$scratch/config" "$scratch/data" "$scratch/home"
# Hard links where the file system allows them, else copies (a symbolic link into the
# provider folder would point at the scratch folder once it is mounted there).
for module in "$module_dir"/*.so; do
  [ "$(basename "$module")" = enchant_velk.so ] ||
    ln "$module" "$scratch/modules/" 2>/dev/null || cp "$module" "$scratch/modules/"
done
ln "$provider" "$scratch/modules/" 2>/dev/null || cp "$provider" "$scratch/modules/"
# velk first everywhere, also where Enchant's own ordering names a provider per language.
{
  echo '*:velk,hunspell,nuspell,aspell'
  for system in /usr/share/enchant-2/enchant.ordering /etc/enchant-2/enchant.ordering; do
    [ -f "$system" ] && sed -n 's/^\([^*#][^:]*\):\(.*\)$/\1:velk,\2/p' "$system"
  done
} > "$scratch/config/enchant.ordering"

export ENCHANT_CONFIG_DIR=$scratch/config XDG_DATA_HOME=$scratch/data HOME=$scratch/home
if ! unshare --user --map-root-user --mount true 2> /dev/null; then
  echo "with_velk_provider.sh: no user namespaces here; skipped" >&2
  exit 77
fi
exec unshare --user --map-root-user --mount \
  sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$scratch/modules" "$module_dir" "$@"
