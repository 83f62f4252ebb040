#!/usr/bin/env bash
# Starts the game headless in a fresh copy of a data directory built by the
# stand-in data generator (Config.cfg, empty SAVEDATA and Replay, every
# catalogue file, music and movies), answers the screen-mode question "no"
# and lets it run 600 passes: Load, the logo, the title. It must exit 0,
# having created the save files, without a sequence error, a save-file error
# or a movie module it could not load. With an input script (KIT_NULL_INPUT)
# and a check script, the check then runs in the data directory and must exit
# 0 too; a prepare
# script runs there before the game, and RUN_PASSES sets how many passes the
# game runs.
set -euo pipefail
game=$1
data=$2
input=${3:-}
check=${4:-}
prepare=${5:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -R "$data/." "$dir/"
mkdir -p "$dir/lock"
cd "$dir"
if [ -n "$prepare" ]; then
  bash "$prepare"
fi
status=0
KIT_BACKEND=null KIT_MSGBOX_ANSWER=no KIT_NULL_FRAMES="${RUN_PASSES:-600}" KIT_LOCK_DIR="$dir/lock" \
  KIT_NULL_INPUT="$input" KIT_DEBUG_PRINT=1 SDL_AUDIODRIVER=dummy "$game" 2> "$dir/stderr.txt" || status=$?
cat "$dir/stderr.txt" >&2
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status" >&2
  exit 1
fi
if grep -q -e 'シーケンスエラー' -e 'file not found' -e 'ハンドルエラー' -e 'movies cannot be shown' "$dir/stderr.txt"; then
  echo "the game reported an error" >&2
  exit 1
fi
size=$(stat -c %s SAVEDATA/PadConfig.svd)
if [ "$size" -ne 24 ]; then
  echo "SAVEDATA/PadConfig.svd is $size bytes, not 24" >&2
  exit 1
fi
if [ -n "$check" ]; then
  bash "$check"
fi
