#!/usr/bin/env bash
# The game on an X server of its own that is killed under it, at moments the
# start-up marks give: as SDL starts making the window (the GL library's
# first calls on the connection), as the first frames are shown (the image
# workers done and not joined, the sound device just open), and while the
# logo runs, by SIGTERM and by SIGKILL. Each time the game must end with
# exit code 1 and the line on the lost display as its last on stderr: no
# abort, no other signal, no hang, nothing from Xlib, and the save files it
# wrote in an earlier run byte for byte as they were.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
dir=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill -KILL "$server" 2> /dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir -p "$dir/run/lock"
cp -R "$data/Config.cfg" "$data/SAVEDATA" "$data/Replay" "$dir/run/"
ln -s "$data/GameData" "$dir/run/GameData"
cd "$dir/run"

# The save files of a short headless run, to be kept whole.
KIT_BACKEND=null KIT_MSGBOX_ANSWER=no KIT_NULL_FRAMES=5 KIT_LOCK_DIR="$dir/run/lock" \
  SDL_AUDIODRIVER=dummy "$game" 2> /dev/null
saves=$(cd SAVEDATA && sha1sum ./*)

# run MARK DELAY SIGNAL: starts the game on a fresh server, kills the server
# with SIGNAL DELAY seconds after the game printed the start-up mark MARK.
run() {
  local mark=$1 delay=$2 signal=$3 display status=0 waited
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$dir/display" 2> /dev/null &
  server=$!
  for waited in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
  display=$(head -n 1 "$dir/display")
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$display" KIT_BACKEND=sdl KIT_MSGBOX_ANSWER=no KIT_RUN_INACTIVE=1 KIT_MAX_FRAMES=100000 \
    KIT_LOCK_DIR="$dir/run/lock" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
    VELMORIA_STARTUP_TRACE=1 timeout -s KILL 60 "$game" 2> "$dir/stderr.txt" &
  local pid=$!
  for waited in $(seq 1000); do
    grep -q "^startup $mark " "$dir/stderr.txt" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.01
  done
  sleep "$delay"
  kill "-$signal" "$server"
  wait "$server" 2> /dev/null || true
  server=
  rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
  wait "$pid" || status=$?
  local what="server killed by SIG$signal $delay s after the mark $mark"
  grep -v '^startup ' "$dir/stderr.txt" >&2 || true
  if ! grep -q "^startup $mark " "$dir/stderr.txt"; then
    echo "$what: the game never reached the mark" >&2
    exit 1
  fi
  if [ "$status" -ne 1 ]; then
    echo "$what: the game exited with $status, not 1" >&2
    exit 1
  fi
  if [ "$(tail -n 1 "$dir/stderr.txt")" != "Velmoria lost its display (:$display): the connection to the X server was broken." ] ||
     [ "$(grep -c 'lost its display' "$dir/stderr.txt")" -ne 1 ]; then
    echo "$what: the last line on stderr is not the one on the lost display" >&2
    exit 1
  fi
  if grep -q -e 'terminate called' -e 'XIO' -e 'X connection' "$dir/stderr.txt"; then
    echo "$what: more than the one line on the lost display" >&2
    exit 1
  fi
  if [ "$(cd SAVEDATA && sha1sum ./*)" != "$saves" ]; then
    echo "$what: the save files changed" >&2
    exit 1
  fi
}

run sdl-init 0 TERM
run present-3 0 TERM
run present-3 0.5 KILL
echo "the game ended on the lost display each time"
