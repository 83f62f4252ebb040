#!/usr/bin/env bash
# One stage through velmoria-playcheck: played on both laps by an
# invulnerable player holding Shot and Skip, it declares the cards of each
# lap in order, reaches the clear, writes it to Flags.svd and plays back to
# the same digest; each card practised on its own is declared once, ends on
# the practice screen and is counted in SpellsSP.svd with Spells.svd untouched.
#
#   playcheck_stage.sh CHECK STAGE "LAP1 CARDS" "LAP2 CARDS" "PRACTICE CARDS" [FRAMES]
#
# FRAMES is the most main-loop passes a lap may take (default 40000).
set -euo pipefail
check=$1 stage=$2 lap1_cards=$3 lap2_cards=$4 practice_cards=$5 frames=${6:-40000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "stage $stage: $*" >&2; exit 1; }
digest() { grep '^end ' "$1" | sed 's/.*hash=//'; }
cell() { od -An -t d4 -j $((4 * $2)) -N 4 "$1" | tr -d ' '; }

play_lap() {
  local lap=$1 want=$2 data="$work/lap$1"
  mkdir -p "$data/SAVEDATA" "$data/Replay"
  "$check" --stage "$stage" --lap "$lap" --invulnerable --hold shot,skip --seed 3 --frames "$frames" \
    --data "$data" --record "$work/lap$lap.rpy" > "$work/lap$lap.txt"
  grep '^end ' "$work/lap$lap.txt" | grep -q ' cleared=1 ' || fail "LAP $lap does not reach the clear"
  grep -q '^ *[0-9]* *stage clear$' "$work/lap$lap.txt" || fail "LAP $lap shows no stage clear"
  local cards
  cards=$({ grep -o 'spell declared k=[0-9]*' "$work/lap$lap.txt" || true; } | sed 's/.*k=//' | tr '\n' ' ' | sed 's/ $//')
  [ "$cards" = "$want" ] || fail "LAP $lap declared \"$cards\", not \"$want\""
  local flag=$((stage - 1))
  [ "$lap" = 2 ] && flag=$((stage + 17))
  [ "$(cell "$data/SAVEDATA/Flags.svd" "$flag")" = 1 ] || fail "LAP $lap clear not in Flags.svd"
  "$check" --play "$work/lap$lap.rpy" --invulnerable --data "$data" --frames "$frames" > "$work/back$lap.txt"
  [ "$(digest "$work/lap$lap.txt")" = "$(digest "$work/back$lap.txt")" ] || fail "LAP $lap plays back differently"
}

practise() {
  local k=$1 data="$work/practice$1"
  mkdir -p "$data/SAVEDATA" "$data/Replay"
  "$check" --practice "$k" --invulnerable --data "$data" --frames 20000 > "$work/p$k.txt"
  [ "$(grep -c 'spell declared' "$work/p$k.txt")" = 1 ] || fail "practice of $k declares more or less than one card"
  grep -q "spell declared k=$k " "$work/p$k.txt" || fail "practice of $k declares another card"
  grep -q 'play left for front-end screen 11' "$work/p$k.txt" || fail "practice of $k does not end on the practice screen"
  [ ! -s "$data/SAVEDATA/Spells.svd" ] || fail "practice of $k writes Spells.svd"
  [ "$(cell "$data/SAVEDATA/SpellsSP.svd" $((2 * k)))" = 1 ] || fail "practice of $k not counted"
}

play_lap 1 "$lap1_cards" &
play_lap 2 "$lap2_cards" &
for k in $practice_cards; do practise "$k" & done
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" = 0 ] && echo ok
exit "$status"
