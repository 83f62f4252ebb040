#!/usr/bin/env bash
# The game on the real backend where no display can be reached and no video
# driver was asked for: it must not run unseen, but end at once with exit
# code 255 and one line on stderr that says why, and nothing from the video
# libraries (Wayland's complaint about XDG_RUNTIME_DIR among them).
# KIT_MAX_FRAMES bounds a run that wrongly goes on.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/SAVEDATA" "$dir/Replay" "$dir/lock"
printf '1.0\n1.0\n1\n' > "$dir/Config.cfg"
cd "$dir"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  KIT_BACKEND=sdl KIT_MAX_FRAMES=30 KIT_LOCK_DIR="$dir/lock" SDL_AUDIODRIVER=dummy \
  timeout 60 "$game" 2> stderr.txt || status=$?
cat stderr.txt >&2
if [ "$status" -ne 255 ]; then
  echo "the game exited with $status, not 255" >&2
  exit 1
fi
if [ "$(wc -l < stderr.txt)" -ne 1 ] || ! grep -q '^Velmoria cannot open its window: no display (DISPLAY is not set)\.$' stderr.txt; then
  echo "stderr is not the one line on the missing display" >&2
  exit 1
fi
if [ -e SAVEDATA/PadConfig.svd ]; then
  echo "the game went on to load" >&2
  exit 1
fi
