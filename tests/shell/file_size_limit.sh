#!/usr/bin/env bash
# The game under a file-size limit of 6 bytes (ulimit -f), started headless
# in a fresh copy of a data directory and driven into stage 1's play
# (frontend/start_stage1.input): no save cell fits whole past the first few
# bytes of a file. The game must run its passes and exit 0 (not die by
# SIGXFSZ, exit 153), say "File too large", and leave every save file a
# whole number of its cells long.
set -euo pipefail
game=$1
data=$2
input=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -R "$data/." "$dir/"
mkdir -p "$dir/lock"
cd "$dir"
# stderr goes through a pipe: the limit would cut a file of it short too.
set +e
KIT_BACKEND=null KIT_MSGBOX_ANSWER=yes KIT_NULL_FRAMES=600 KIT_LOCK_DIR="$dir/lock" KIT_NULL_INPUT="$input" \
  SDL_AUDIODRIVER=dummy prlimit --fsize=6 -- "$game" 2>&1 > /dev/null | cat > "$dir/stderr.txt"
status=${PIPESTATUS[0]}
set -e
cat "$dir/stderr.txt" >&2
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status" >&2
  exit 1
fi
if ! grep -q ': File too large' "$dir/stderr.txt"; then
  echo "no write was said to be too large" >&2
  exit 1
fi
if [ "$(stat -c %s SAVEDATA/System.svd)" -eq 0 ]; then
  echo "the play was not counted: the game did not reach stage 1" >&2
  exit 1
fi
bad=0
for file in SAVEDATA/*; do
  case "$(basename "$file")" in
    Config.svd | Score.svd) cell=8 ;;
    *) cell=4 ;;
  esac
  size=$(stat -c %s "$file")
  if [ $((size % cell)) -ne 0 ]; then
    echo "$file is $size bytes, not a whole number of $cell-byte cells" >&2
    bad=1
  fi
done
exit "$bad"
