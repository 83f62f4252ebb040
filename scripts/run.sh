#!/usr/bin/env bash
# Builds the game and its data tools (not the tests or the benchmarks),
# builds its stand-in data when missing or out of date (build/gamedata, or the
# directory given in VELMORIA_DATA), and starts the game in that directory.
# Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/build.sh velmoria velmoria-standin velmoria-pack
data="${VELMORIA_DATA:-build/gamedata}"
stamp="$data/.standin-built"
if [ ! -f "$stamp" ] || [ build/velmoria-standin -nt "$stamp" ] ||
   [ assets/standin/manifest.csv -nt "$stamp" ] || [ assets/music.csv -nt "$stamp" ] ||
   [ assets/movies.csv -nt "$stamp" ]; then
  ./build/velmoria-standin "$data"
  touch "$stamp"
fi
cd "$data"
# VELMORIA_PACK="GameData" (or subdirectories, space-separated) packs those
# directories into archives beside them first.
for dir in ${VELMORIA_PACK:-}; do
  "$root/build/velmoria-pack" "$dir"
done
exec "$root/build/velmoria" "$@"
