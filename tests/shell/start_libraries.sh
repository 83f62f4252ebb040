#!/usr/bin/env bash
# The game and the play checker start without the video libraries (and the
# hundred libraries they bring): those come with the movie module, loaded on
# the first movie. Fails naming each one an executable loads at its start.
#
#   start_libraries.sh EXECUTABLE...
set -euo pipefail
status=0
for exe in "$@"; do
  found=$(ldd "$exe" | grep -oE 'lib(avcodec|avformat|avutil|swscale|swresample)\.so[^ ]*' | sort -u | tr '\n' ' ' || true)
  if [ -n "$found" ]; then
    echo "$exe loads at its start: $found"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "no video library at the start of: $*"
exit "$status"
