#!/usr/bin/env bash
# Runs the window and message-box tests of gl_tests (argument 1) on a 16:9
# display of their own, large enough for a window at scale 2, once without a
# window manager and once under openbox.
set -euo pipefail
tests=$1
filter='WindowOnDisplay.*:MessageBoxTest.*'
screen="-screen 0 1920x1080x24"
export KIT_BACKEND=sdl LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy KIT_RUN_INACTIVE=1

echo "--- without a window manager"
xvfb-run -a -s "$screen" "$tests" --gtest_filter="$filter"

echo "--- under openbox"
command -v openbox >/dev/null || { echo "openbox is missing (scripts/install-deps.sh installs it)"; exit 1; }
ready=$(mktemp -d)
trap 'rm -rf "$ready"' EXIT
xvfb-run -a -s "$screen" bash -c '
  openbox --startup "touch $0/up" >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 200); do [ -f "$0/up" ] && break; sleep 0.05; done
  [ -f "$0/up" ] || { echo "openbox did not start"; exit 1; }
  rc=0
  "$1" --gtest_filter="$2" || rc=$?
  kill "$wm"
  exit "$rc"' "$ready" "$tests" "$filter"
