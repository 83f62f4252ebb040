#!/usr/bin/env bash
# Builds everything and runs every test headless (null backend, silent audio,
# software GL under Xvfb for the tests that draw real pixels).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
lockdir=$(mktemp -d)
trap 'rm -rf "$lockdir"' EXIT
export KIT_BACKEND=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 KIT_MSGBOX_ANSWER=yes
export KIT_LOCK_DIR="$lockdir"
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"
