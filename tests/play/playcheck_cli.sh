#!/usr/bin/env bash
# velmoria-playcheck runs headless and prints its summary; two runs with the
# same seed give the same digest; a recording plays back to the same digest.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

end_line() { grep '^end ' "$1"; }
digest() { end_line "$1" | sed 's/.*hash=//'; }

"$check" --stage 1 --lap 1 --frames 600 > "$work/plain.txt"
end_line "$work/plain.txt" | grep -Eq '^end frames=600 clock=[0-9]+ cleared=0 score=[0-9]+ lives=3 hash=[0-9a-f]{16}$'

"$check" --stage 2 --lap 2 --frames 300 --seed 99 --hold shot,left > "$work/a.txt"
"$check" --stage 2 --lap 2 --frames 300 --seed 99 --hold shot,left --record "$work/r.rpy" > "$work/b.txt"
[ "$(digest "$work/a.txt")" = "$(digest "$work/b.txt")" ]
head -1 "$work/a.txt" | grep -q '^play stage=2 lap=2 team=1 seed=99$'

"$check" --play "$work/r.rpy" --frames 300 > "$work/c.txt"
head -1 "$work/c.txt" | grep -q 'seed=99 playback$'
[ "$(digest "$work/a.txt")" = "$(digest "$work/c.txt")" ]

# A replay cut before its stage number is refused; one cut inside its
# records plays on without input.
head -c 4 "$work/r.rpy" > "$work/short.rpy"
if "$check" --play "$work/short.rpy" --frames 10 > /dev/null 2> "$work/err.txt"; then exit 1; fi
grep -q 'cannot be played' "$work/err.txt"
head -c 1000 "$work/r.rpy" > "$work/cut.rpy"
"$check" --play "$work/cut.rpy" --frames 300 | grep -q '^end frames=300 '

# The practice play of each card of stages 1 to 4 fights that card alone, ends
# after it back on the practice screen, and counts the attempt in SpellsSP.svd
# with Spells.svd untouched.
cell() { od -An -t d4 -j $((4 * $2)) -N 4 "$1" | tr -d ' '; }
for k in $(seq 0 21) 146 147 148 149; do
  data="$work/practice$k"
  mkdir -p "$data/SAVEDATA" "$data/Replay"
  "$check" --practice "$k" --invulnerable --data "$data" --frames 20000 > "$work/p.txt"
  [ "$(grep -c 'spell declared' "$work/p.txt")" = 1 ]
  grep -q "spell declared k=$k " "$work/p.txt"
  grep -q 'play left for front-end screen 11' "$work/p.txt"
  [ ! -s "$data/SAVEDATA/Spells.svd" ]
  [ "$(cell "$data/SAVEDATA/SpellsSP.svd" $((2 * k)))" = 1 ]
done

# Each stage of the first two areas, played through on both laps by an
# invulnerable player holding Shot and Skip, declares every card of its laps
# in order, reaches the clear, writes it to Flags.svd and plays back to the
# same digest.
for stage in 1 2 3 4; do
  for lap in 1 2; do
    data="$work/stage$stage$lap"
    mkdir -p "$data/SAVEDATA" "$data/Replay"
    "$check" --stage "$stage" --lap "$lap" --invulnerable --hold shot,skip --seed 3 --frames 40000 \
      --data "$data" --record "$work/s.rpy" > "$work/s.txt"
    end_line "$work/s.txt" | grep -q ' cleared=1 '
    grep -q '^ *[0-9]* *stage clear$' "$work/s.txt"
    cards=$(grep -o 'spell declared k=[0-9]*' "$work/s.txt" | sed 's/.*k=//' | tr '\n' ' ')
    case "$stage$lap" in
      11) [ "$cards" = "0 1 " ] ;;      12) [ "$cards" = "2 3 4 " ] ;;
      21) [ "$cards" = "5 6 " ] ;;      22) [ "$cards" = "7 8 9 " ] ;;
      31) [ "$cards" = "10 11 12 " ] ;; 32) [ "$cards" = "13 14 15 " ] ;;
      41) [ "$cards" = "16 17 18 " ] ;; 42) [ "$cards" = "19 20 21 " ] ;;
    esac
    cellNo=$((stage - 1)); [ "$lap" = 2 ] && cellNo=$((stage + 17))
    [ "$(cell "$data/SAVEDATA/Flags.svd" "$cellNo")" = 1 ]
    "$check" --play "$work/s.rpy" --invulnerable --data "$data" --frames 40000 > "$work/t.txt"
    [ "$(digest "$work/s.txt")" = "$(digest "$work/t.txt")" ]
  done
done

# Bad input is refused with the usage, not run.
if "$check" --stage 17 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
if "$check" --practice 162 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
echo ok
