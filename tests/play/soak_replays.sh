#!/usr/bin/env bash
# Replay soak: long plays of one stage, on one lap or both, with input drawn from a
# seed (velmoria-playcheck --random: movement, Shot, Slow, Skip, Bomb
# presses, and many pauses at random moments for random lengths, Bomb and
# Slow held through some of them), recorded and played back, alike at every
# frame.
#
# Three kinds of player on each lap:
# - mortal ones die, meet the game-over menu and continue (the restart
#   chosen in the menu) a few times, then leave for the title; every play of
#   the run, each ended by a game over, plays back on its own;
# - fighters are hit only while a boss is there (--mortal-in-fights): they
#   die in the fights, through attacks and spell cards, and continue;
# - invulnerable ones play the whole stage, through its fights and cards,
#   to the clear.
#
#   soak_replays.sh CHECK DATA STAGE [LAPS] [MORTAL] [FIGHTERS] [INVULNERABLE]
#
# DATA is a stand-in data directory (images, sounds, fonts); each run gets a
# directory of its own. LAPS is "1", "2" or "1 2" (the default). MORTAL (default 2), FIGHTERS (default 1) and
# INVULNERABLE (default 1) are the numbers of players of each kind per lap.
# The seeds follow from the stage, the lap and the player, so
# a failure runs again as it failed; the line it prints says how.
set -euo pipefail
check=$1 data=$2 stage=$3 laps=${4:-1 2}
declare -A players=([mortal]=${5:-2} [fighter]=${6:-1} [invulnerable]=${7:-1})
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mortal_frames=40000 mortal_continues=3
fighter_frames=60000 fighter_continues=2
# The fights of stages 11 to 13, lost on time by a player who shoots now and
# then, with the pauses on top, take up to about 100000 passes.
invulnerable_frames=130000

# What a kind of player cannot meet yet in a stage that is not complete on
# main, with the reason; the soak then checks only that its plays play back.
# Remove a line as soon as its stage comes in.
declare -A expected_gaps=(
)

# The playback of a recording must give the digests of its play, frame by
# frame. The player's blink, sprite tick and frame and hit-mark turn carry
# over from one play to the next (the game keeps them at a restart), so a
# continued play's looks start where the last play left them while its
# playback's start afresh: after a continue only the play state is compared.
compare() {  # compare RECORDED PLAYED WHOLE
  if [ "$3" = 1 ]; then
    cmp -s "$1" "$2" && return 0
  else
    cmp -s <(cut -d' ' -f1 "$1") <(cut -d' ' -f1 "$2") && return 0
  fi
  local at
  at=$(diff <(cut -d' ' -f1 "$1") <(cut -d' ' -f1 "$2") | head -1 || true)
  at=${at%%[,acd]*}
  if [ -n "$at" ]; then echo "the play state from play frame $at on"; else echo "only the looks"; fi
  return 1
}

# play_back DIR WHAT INVULNERABLE SUFFIX: one play of a run played back.
play_back() {
  local dir=$1 what=$2 invulnerable=$3 suffix=$4 count differs
  count=$(wc -l < "$dir/recorded.txt$suffix")
  "$check" --play "$dir/play.rpy$suffix" $invulnerable --frames "$count" --data "$dir" \
    --digests "$dir/played.txt$suffix" > "$dir/back.txt$suffix" \
    || { echo "$what: the playback of play ${suffix:-.0} failed" >&2; return 1; }
  if ! differs=$(compare "$dir/recorded.txt$suffix" "$dir/played.txt$suffix" "$([ -z "$suffix" ] && echo 1)"); then
    echo "$what: play ${suffix:-.0} plays back differently ($differs)" >&2
    return 1
  fi
}

# run_one LAP KIND N: record one run and play back each of its plays.
run_one() {
  local lap=$1 kind=$2 n=$3 dir="$work/lap$1-$2-$3"
  # Fighters play other seeds than the mortal players, who meet the same
  # waves before the first fight.
  [ "$kind" = fighter ] && n=$((n + 50))
  local seed=$((stage * 1000 + lap * 100 + n)) input=$((stage * 7919 + lap * 613 + n * 37 + 1))
  local options frames
  local shield=
  case $kind in
    mortal) options="--continues $mortal_continues" frames=$mortal_frames ;;
    fighter)
      shield=--mortal-in-fights
      options="$shield --continues $fighter_continues" frames=$fighter_frames ;;
    invulnerable) shield=--invulnerable options=$shield frames=$invulnerable_frames ;;
  esac
  mkdir -p "$dir/SAVEDATA" "$dir/Replay"
  ln -s "$data/GameData" "$dir/GameData"
  cp "$data/Config.cfg" "$dir/"
  local command="--stage $stage --lap $lap --seed $seed --random $input $options --frames $frames"
  local what="stage $stage LAP $lap $kind $n (velmoria-playcheck $command)"
  # shellcheck disable=SC2086
  "$check" $command --data "$dir" --record "$dir/play.rpy" --digests "$dir/recorded.txt" > "$dir/play.txt" \
    || { echo "$what: the recording failed" >&2; return 1; }
  local status=0 suffix
  for suffix in "" $(cd "$dir" && ls recorded.txt.* 2>/dev/null | sed 's/^recorded.txt//' | sort -t. -k2n); do
    play_back "$dir" "$what" "$shield" "$suffix" || status=1
  done
  [ "$status" = 0 ] || return 1
  check_coverage "$dir" "$what" "$kind"
}

# What a run must have gone through for the soak to mean something.
check_coverage() {
  local dir=$1 what=$2 kind=$3 passes frames restarts overs
  passes=$(grep '^end ' "$dir/play.txt" | sed 's/^end frames=\([0-9]*\) .*/\1/')
  frames=$(cat "$dir"/recorded.txt* | wc -l)
  restarts=$(grep -c ' play restarted$' "$dir/play.txt" || true)
  overs=$(grep -c ' game over$' "$dir/play.txt" || true)
  [ "$passes" -gt "$frames" ] || { echo "$what: no pass with a menu up" >&2; return 1; }
  if [ -n "${expected_gaps["$stage $kind"]:-}" ]; then
    :
  elif [ "$kind" != invulnerable ]; then
    [ "$restarts" -ge 1 ] || { echo "$what: no game over was continued" >&2; return 1; }
    [ "$restarts" = "$(ls "$dir"/play.rpy.* | wc -l)" ] || { echo "$what: a continued play kept no recording" >&2; return 1; }
  else
    grep -q ' cleared=1 ' "$dir/play.txt" || { echo "$what: the stage is not cleared" >&2; return 1; }
  fi
  echo "stage $stage LAP $(basename "$dir" | cut -d- -f1 | tr -d lap) $kind: $((restarts + 1)) plays, $overs game overs," \
    "$frames play frames, $((passes - frames)) passes with a menu up or restarting; $(grep '^end ' "$dir/play.txt")"
}

status=0
for lap in $laps; do
  for kind in mortal fighter invulnerable; do
    gap=${expected_gaps["$stage $kind"]:-}
    [ -n "$gap" ] && echo "stage $stage, $kind players: what they meet is not checked yet ($gap)"
    (
      job_status=0
      for n in $(seq 0 $((players[$kind] - 1))); do run_one "$lap" "$kind" "$n" || job_status=1; done
      exit "$job_status"
    ) &
  done
done
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" = 0 ] && echo ok
exit "$status"
