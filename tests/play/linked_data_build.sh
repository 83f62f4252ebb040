#!/usr/bin/env bash
# A data directory whose GameData is a link to a data build elsewhere, or
# whose GameData.dat is a link to a packed build, plays stage 1 to its clear
# exactly as an unlinked copy of the same packed data does: the archives
# through the links serve the pictures and sounds. Without them the play
# draws no pictures and ends elsewhere, which the last play shows. An
# archive in the build that leads out of it is named once and not used.
# Usage: linked_data_build.sh PLAYCHECK PACKER DATA
set -euo pipefail
check=$1
pack=$2
data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data directory of save files and settings only, its GameData to come.
saves_only() {
  mkdir -p "$1/SAVEDATA" "$1/Replay"
  cp "$data/Config.cfg" "$1/"
}
end_line() {
  "$check" --data "$1" --stage 1 --seed 3 --invulnerable --hold shot,skip --frames 40000 2> "$1.err" | grep '^end '
}

# The build: pictures and sounds packed, the loose folders gone.
cp -R "$data/." "$work/build"
"$pack" "$work/build/GameData/img" > /dev/null
"$pack" "$work/build/GameData/se" > /dev/null
rm -r "$work/build/GameData/img" "$work/build/GameData/se"
# A packed build of all of GameData.
cp -R "$data/GameData" "$work/whole"
"$pack" "$work/whole" > /dev/null

cp -R "$work/build" "$work/plain"
expected=$(end_line "$work/plain")

saves_only "$work/linked"
ln -s "$work/build/GameData" "$work/linked/GameData"
[ "$(end_line "$work/linked")" = "$expected" ] || { echo "GameData linked: not the unlinked play" >&2; exit 1; }

saves_only "$work/packed"
cp -R "$work/build/GameData" "$work/packed/GameData"
rm "$work/packed/GameData/img.dat" "$work/packed/GameData/se.dat"
ln -s "$work/whole.dat" "$work/packed/GameData.dat"
[ "$(end_line "$work/packed")" = "$expected" ] || { echo "GameData.dat linked: not the unlinked play" >&2; exit 1; }
[ ! -s "$work/linked.err" ] && [ ! -s "$work/packed.err" ] || { cat "$work"/*.err >&2; exit 1; }

# In the build, the pictures' archive is a link out of it: named once,
# never used, so the play has no pictures and ends apart.
mkdir "$work/outside"
mv "$work/build/GameData/img.dat" "$work/outside/img.dat"
ln -s "$work/outside/img.dat" "$work/build/GameData/img.dat"
[ "$(end_line "$work/linked")" != "$expected" ] || { echo "the archive leading out was used" >&2; exit 1; }
[ "$(grep -c "cannot use the archive .*img.dat: it lies outside the data directory" "$work/linked.err")" = 1 ] ||
  { cat "$work/linked.err" >&2; exit 1; }
