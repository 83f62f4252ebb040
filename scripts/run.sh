#!/usr/bin/env bash
# Builds the game and its stand-in data, then starts it in gamedata/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p gamedata
cd gamedata
exec ../build/velmoria "$@"
