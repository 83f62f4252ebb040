#!/usr/bin/env bash
# Builds the game and its stand-in data, then starts it in gamedata/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p gamedata
cd gamedata
# VELMORIA_PACK="GameData" (or subdirectories, space-separated) packs those
# directories into archives beside them first.
for dir in ${VELMORIA_PACK:-}; do
  ../build/velmoria-pack "$dir"
done
exec ../build/velmoria "$@"
