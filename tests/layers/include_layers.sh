#!/usr/bin/env bash
# The game's folders are layers: a file includes headers of its own folder or
# of the folders below it, never of one above it or beside it.
#
#   include_layers.sh [ROOT]     checks the tree under ROOT (default: the repository)
#
# From the bottom up:
#   platform/base   the path resolver and the arithmetic mode
#   archive         the asset archive reader and stream routing
#   platform        the kit: core parts and the backends
#   services        input, replays, random numbers, save cells, sound manager,
#                   registries, the application and front-end records
#   play            the play engine
#   stages          the sixteen stages and the steps they share
#   frontend, tools/harness
#                   the menus; the test switches linked into the game
#   shell           process entry, start-up, main loop, scenes, loading
# tests/, bench/ and the other tools/ sit outside and may include anything.
# Prints each include that runs up or sideways and fails if there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

# name:rank, the longest name that starts a path gives its layer.
layers="platform/base:0 archive:1 platform:2 services:3 play:4 stages:5 frontend:6 tools/harness:6 shell:7"

files=$(find platform archive services play stages frontend tools/harness shell \
          -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort || true)
[ -n "$files" ] || { echo "no source files under $root"; exit 1; }

# file:line:#include "header" for every include, then one pass that ranks
# both ends of each.
# shellcheck disable=SC2086
grep -Ho -n '^#include "[^"]*"' $files | awk -v layers="$layers" -v count="$(echo "$files" | wc -l)" '
  BEGIN { n = split(layers, entries, " ")
          for (i = 1; i <= n; i++) { split(entries[i], kv, ":"); rank[kv[1]] = kv[2] } }
  function layer(path,   name, best) {
    best = ""
    for (name in rank)
      if (index(path, name "/") == 1 && length(name) > length(best)) best = name
    return best
  }
  {
    split($0, parts, ":"); file = parts[1]; line = parts[2]
    header = $0; sub(/^[^"]*"/, "", header); sub(/"$/, "", header)
    own = layer(file); other = layer(header)
    if (other == "") {
      if (index(header, "/") == 0) next        # a header beside the file
      printf "%s:%s: includes %s, outside the game'"'"'s layers\n", file, line, header; bad = 1
    } else if (other != own && rank[other] >= rank[own]) {
      printf "%s:%s: includes %s from %s, which is not below %s\n", file, line, header, other, own; bad = 1
    }
  }
  END { if (!bad) printf "%d files: every include runs down\n", count; exit bad }'
