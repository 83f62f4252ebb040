#!/usr/bin/env bash
# One stage's play under the sanitizers (scripts/sanitize.sh), with the
# stand-in data loaded: every image, sound and font of the catalogue, the
# stage's dialogue as it comes up, the save files as a play writes and reads
# them. On each lap an invulnerable player plays the stage into its midboss
# fight or past it (on LAP 1 with input and pauses drawn from a seed) and
# the recording is played back from its file in the same directory (the
# save files of the first run read by the second); then the stage's
# OVERDRIVE card is practised to the game over. A sanitizer report ends the
# checker with an error, which fails the run.
#
#   sanitized_stage_play.sh CHECK DATA STAGE [FRAMES]
#
# DATA is a stand-in data directory; each lap gets a directory of its own
# beside it. FRAMES (default 6000) is the length of each play in passes.
set -euo pipefail
check=$1 data=$2 stage=$3 frames=${4:-6000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run DIR WHAT FRAMES ARGS...: the checker in DIR with the data loaded.
run() {
  local dir=$1 what=$2 passes=$3
  shift 3
  if ! "$check" --data "$dir" --frames "$passes" "$@" > "$dir/out.txt" 2> "$dir/err.txt"; then
    echo "stage $stage, $what: the checker failed (${*})" >&2
    cat "$dir/out.txt" "$dir/err.txt" >&2
    return 1
  fi
  echo "stage $stage, $what: $(grep '^end ' "$dir/out.txt" || tail -n 1 "$dir/out.txt")"
}

# A data directory of its own, sharing the read-only pictures and sounds.
data_dir() {
  mkdir -p "$1/SAVEDATA" "$1/Replay"
  ln -s "$data/GameData" "$1/GameData"
  cp "$data/Config.cfg" "$1/"
}

# LAP 1 with random input (bombs and pauses among it), LAP 2 holding Shot
# and Skip, which gets further into the stage.
for lap in 1 2; do
  dir="$work/lap$lap"
  data_dir "$dir"
  seed=$((stage * 1000 + lap))
  input=(--random $((seed * 7 + 3)))
  [ "$lap" = 2 ] && input=(--hold shot,skip)
  run "$dir" "LAP $lap" "$frames" --stage "$stage" --lap "$lap" --seed "$seed" --invulnerable \
    "${input[@]}" --record "$dir/play.rpy"
  run "$dir" "LAP $lap played back" "$frames" --play "$dir/play.rpy" --invulnerable
done
# The stage's OVERDRIVE card is card k 145 + stage; a player who does not
# move meets the game over within 1200 passes.
dir="$work/practice"
data_dir "$dir"
run "$dir" "practice of card $((145 + stage))" 1200 --practice $((145 + stage)) --hold shot,slow
