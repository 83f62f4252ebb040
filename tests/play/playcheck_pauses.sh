#!/usr/bin/env bash
# Pauses never change a play: one stage, on both laps, played through
# velmoria-playcheck with random held keys and Bomb presses, and with the
# pause menu opened at random moments and left up for random lengths (1 to
# 200 passes before the resume is asked; the checker presses Esc as a player
# would, again when a press is refused), Bomb and Slow held through some of
# the pauses. Every recording plays back to the same play-state and looks
# digests at every frame. Most players are invulnerable and play to the
# clear, through the fights and their cards; the others lose their lives
# and meet the game-over menu.
#
#   playcheck_pauses.sh CHECK DATA STAGE [SCRIPTS]
#
# DATA is a stand-in data directory (images, sounds, fonts); each run gets a
# directory of its own beside it. SCRIPTS (default 3) is the number of
# random scripts per lap. The scripts are the same on every run.
set -euo pipefail
check=$1 data=$2 stage=$3 scripts=${4:-3}
max_frames=40000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fixed linear congruential generator: the same scripts everywhere.
state=0
draw() {  # draw N: r = 0..N-1
  state=$(( (state * 1103515245 + 12345) % 2147483648 ))
  r=$(( (state / 65536) % $1 ))
}

# Held sets, all with Shot held from the start (a press of Shot would work
# the menu), nearly all with Skip, which turns the dialogue's lines (Shot,
# held, does not); none holds Left with Slow, which restarts the play from
# the menu.
bases=("Z LCTRL" "Z LCTRL LSHIFT" "Z LSHIFT" "Z RIGHT LCTRL" "Z LEFT LCTRL" "Z UP LSHIFT LCTRL"
       "Z DOWN LCTRL" "Z RIGHT LSHIFT LCTRL" "Z LEFT" "Z LCTRL UP")

# make_script DIR SEED: the input of one play (held keys and Bomb presses)
# and the pauses asked of it (from a pass on, a length, and whether Bomb and
# Slow are held while the menu is up).
make_script() {
  local input=$1/input.txt pauses=$1/pauses.txt base t length bomb
  state=$2
  draw ${#bases[@]}; base=${bases[$r]}
  echo "0 $base" > "$input"
  : > "$pauses"
  draw 600; t=$((40 + r))
  while [ "$t" -lt "$max_frames" ]; do
    draw 6
    if [ "$r" = 0 ]; then
      draw ${#bases[@]}; base=${bases[$r]}
      echo "$t $base" >> "$input"
    elif [ "$r" = 1 ]; then
      printf '%d X %s\n%d %s\n' "$t" "$base" $((t + 1)) "$base" >> "$input"
    else
      draw 200; length=$((1 + r))
      draw 3; bomb=; [ "$r" = 0 ] && bomb=bomb
      echo "$t $length $bomb" >> "$pauses"
    fi
    draw 1500; t=$((t + 60 + r))
  done
}

# run_one LAP N: record the play of script N, play it back, compare.
run_one() {
  local lap=$1 n=$2 dir="$work/lap$1-$2" invulnerable=--invulnerable frames=$max_frames
  # Every third player can be hit; the game-over menu, reached well before
  # this, ends the play's frames.
  [ $((n % 3)) = 2 ] && invulnerable= frames=15000
  mkdir -p "$dir/SAVEDATA" "$dir/Replay"
  ln -s "$data/GameData" "$dir/GameData"
  cp "$data/Config.cfg" "$dir/"
  make_script "$dir" $((stage * 7919 + lap * 613 + n * 37 + 1))
  local seed=$((stage * 1000 + lap * 100 + n))
  local what="stage $stage LAP $lap script $n (seed $seed${invulnerable:+, invulnerable})"
  "$check" --stage "$stage" --lap "$lap" --seed "$seed" $invulnerable --frames "$frames" \
    --input "$dir/input.txt" --pauses "$dir/pauses.txt" --data "$dir" --record "$dir/play.rpy" \
    --digests "$dir/recorded.txt" \
    > "$dir/play.txt" || { echo "$what: the recording failed" >&2; return 1; }
  # The playback runs as many frames as the recording ran the play.
  local count
  count=$(wc -l < "$dir/recorded.txt")
  "$check" --play "$dir/play.rpy" $invulnerable --frames "$count" --data "$dir" \
    --digests "$dir/played.txt" > "$dir/back.txt" || { echo "$what: the playback failed" >&2; return 1; }
  if ! cmp -s "$dir/recorded.txt" "$dir/played.txt"; then
    local at
    at=$(diff <(cut -d' ' -f1 "$dir/recorded.txt") <(cut -d' ' -f1 "$dir/played.txt") | head -1 || true)
    at=${at%%[,acd]*}
    if [ -n "$at" ]; then at="the play state from play frame $at on"; else at="only the looks"; fi
    echo "$what: the playback differs ($at); input, then pauses:" >&2
    cat "$dir/input.txt" "$dir/pauses.txt" >&2
    return 1
  fi
  local passes
  passes=$(grep '^end ' "$dir/play.txt" | sed 's/^end frames=\([0-9]*\) .*/\1/')
  if [ -n "$invulnerable" ] && [ "$passes" -le "$count" ]; then
    echo "$what: no pass with the menu up" >&2
    return 1
  fi
  echo "stage $stage LAP $lap script $n: $count frames, $((passes - count)) passes without them," \
    "$(wc -l < "$dir/pauses.txt") pauses asked; $(grep '^end ' "$dir/play.txt")"
}

status=0
for lap in 1 2; do
  (
    lap_status=0
    for n in $(seq 0 $((scripts - 1))); do run_one "$lap" "$n" || lap_status=1; done
    exit "$lap_status"
  ) &
done
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" = 0 ] && echo ok
exit "$status"
