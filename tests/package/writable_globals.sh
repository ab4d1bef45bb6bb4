#!/usr/bin/env bash
# The libraries hold no state outside values: no symbol in a writable data section (.data,
# .bss and their thread-local kin; .data.rel.ro is read-only once loaded), but for the signal
# handlers' state (platform/signal_state.h), which a handler must reach without being handed
# a pointer.
# Usage: writable_globals.sh LIBRARY...
set -euo pipefail
found=$(for library in "$@"; do
  nm -C -f sysv "$library" | awk -F'|' -v library="$(basename "$library")" '
    /^Symbols from / { member = $0; sub(/.*\[/, "", member); sub(/\].*/, "", member); next }
    NF >= 7 {
      section = $7; gsub(/ /, "", section); name = $1; sub(/ +$/, "", name)
      if (section !~ /^\.(data|bss|tdata|tbss)/ || section ~ /^\.data\.rel\.ro/) next
      if (name ~ /^DW\.ref\./) next  # the compiler'"'"'s own, for catching exceptions
      if (name ~ /^__odr_asan\./) next  # AddressSanitizer'"'"'s own, one for each global
      if (member == "signal_state_posix.cpp.o") next     # what the signal handlers reach
      print library ": " member ": " name " (" section ")"
    }'
done)
if [ -n "$found" ]; then
  echo "writable state outside values:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no writable globals in $*"
