#!/usr/bin/env bash
# The game's static libraries are layers too: no library uses a symbol that
# only a library above it or beside it defines, so they link in layer order
# without the linker scanning them again.
#
#   link_layers.sh LIBRARY.a ...
#
# Each library's layer comes from its file name (libNAME.a), from the bottom up:
#   platform_base  archive  platform  services  play  stages
#   frontend, harness_aids (beside each other)  shell
# For every symbol a library leaves undefined, the library that defines it
# (weak and unique definitions left aside: inline code every user carries) must
# be the library itself or one below it. Prints each use that runs up or
# sideways, with the object file that makes it, and fails if there is one.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 LIBRARY.a ..."; exit 2; }

layers="platform_base:0 archive:1 platform:2 services:3 play:4 stages:5 frontend:6 harness_aids:6 shell:7"

for lib in "$@"; do
  [ -f "$lib" ] || { echo "$lib: no such library"; exit 2; }
done

# The library's name, then readelf's symbol tables of its objects (nm reads
# the same, many times slower): a "File: LIBRARY(member.o)" line before each
# object, then one line per symbol, "Num: Value Size Type Bind Vis Ndx Name",
# Ndx UND when the object leaves it undefined.
for lib in "$@"; do
  name=$(basename "$lib" .a); name=${name#lib}
  echo "@lib $name"
  readelf -sW "$lib"
done | awk -v layers="$layers" -v count=$# '
  BEGIN { n = split(layers, entries, " ")
          for (i = 1; i <= n; i++) { split(entries[i], kv, ":"); rank[kv[1]] = kv[2] } }
  $1 == "@lib" { lib = $2
                 if (!(lib in rank)) { printf "lib%s.a: not one of the game'"'"'s layers\n", lib; bad = 1 }
                 next }
  $1 == "File:" { member = $0; sub(/^.*\(/, "", member); sub(/\)$/, "", member); next }
  NF != 8 || $5 != "GLOBAL" { next }
  { symbol = $8 }
  $7 != "UND" { definer[symbol] = definer[symbol] " " lib; next }
  { uses[++u] = lib SUBSEP member SUBSEP symbol }
  END {
    for (i = 1; i <= u; i++) {
      split(uses[i], f, SUBSEP); lib = f[1]; member = f[2]; symbol = f[3]
      if (!(symbol in definer)) continue          # the C++ runtime, the system libraries
      m = split(definer[symbol], libs, " "); own = 0; above = ""
      for (j = 1; j <= m; j++) {
        if (libs[j] == lib || rank[libs[j]] < rank[lib]) own = 1
        else above = libs[j]
      }
      if (own || above == "") continue
      line = sprintf("%s (%s) uses %s, defined in %s, which is not below %s", lib, member, symbol, above, lib)
      if (!(line in seen)) { seen[line] = 1; printf "%s\n", line }
      bad = 1
    }
    if (!bad) printf "%d libraries: every symbol resolves downward\n", count
    exit bad
  }' | c++filt
