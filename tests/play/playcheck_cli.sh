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

# The digests of every play frame, play state and looks: one line per pass
# that runs the play (not the passes with the pause menu up).
"$check" --stage 1 --frames 300 --seed 5 --hold shot --digests "$work/d.txt" > /dev/null
[ "$(wc -l < "$work/d.txt")" = 300 ]
grep -Eqvx '[0-9a-f]{16} [0-9a-f]{16}' "$work/d.txt" && exit 1
printf '0 Z\n100 Z ESC\n101 Z\n140 Z ESC\n141 Z\n' > "$work/pause.txt"
"$check" --stage 1 --frames 300 --seed 5 --input "$work/pause.txt" --digests "$work/p.txt" > /dev/null
[ "$(wc -l < "$work/p.txt")" -lt 260 ]

# Pauses asked by pass and length: Esc is pressed until the menu opens (not
# before stage clock 31) and again until it closes, 40 passes later at the
# earliest; the recording, which pauses, plays back to the same digests.
printf '5 40\n150 1 bomb\n' > "$work/asks.txt"
"$check" --stage 1 --frames 300 --seed 5 --hold shot --pauses "$work/asks.txt" --record "$work/q.rpy" \
  --digests "$work/q.txt" > /dev/null
frames=$(wc -l < "$work/q.txt")
[ "$frames" -le $((300 - 40 - 15)) ]
"$check" --play "$work/q.rpy" --frames "$frames" --digests "$work/qp.txt" > /dev/null
cmp "$work/q.txt" "$work/qp.txt"
if "$check" --play "$work/q.rpy" --pauses "$work/asks.txt" 2> "$work/err.txt"; then exit 1; fi
grep -q 'never pauses' "$work/err.txt"
printf '5 40\n5 10\n' > "$work/bad.txt"
if "$check" --stage 1 --pauses "$work/bad.txt" 2> "$work/err.txt"; then exit 1; fi
grep -q 'pauses line 2' "$work/err.txt"

# Input drawn from a seed: the same seed plays the same, another plays
# otherwise; it takes the place of --input and --pauses.
"$check" --stage 4 --frames 2000 --seed 5 --random 17 --invulnerable > "$work/ra.txt"
"$check" --stage 4 --frames 2000 --seed 5 --random 17 --invulnerable > "$work/rb.txt"
"$check" --stage 4 --frames 2000 --seed 5 --random 18 --invulnerable > "$work/rc.txt"
[ "$(digest "$work/ra.txt")" = "$(digest "$work/rb.txt")" ]
[ "$(digest "$work/ra.txt")" != "$(digest "$work/rc.txt")" ]
if "$check" --stage 1 --random 1 --input "$work/pause.txt" 2> "$work/err.txt"; then exit 1; fi
grep -q 'do not apply' "$work/err.txt"
if "$check" --play "$work/r.rpy" --continues 1 2> "$work/err.txt"; then exit 1; fi
grep -q 'do not apply' "$work/err.txt"

# An invulnerable play fast-forwarded: hits dealt while the frames are drawn
# (stage 10's orb follows the player) are dropped between the four frames
# of each pass too, so the playback ends as the plain one does.
"$check" --stage 10 --invulnerable --hold shot,skip --seed 10 --record "$work/o.rpy" > "$work/o.txt"
end_line "$work/o.txt" | grep -q ' cleared=1 '
after_frames() { grep '^end ' | sed 's/^end frames=[0-9]* //'; }
played=$(after_frames < "$work/o.txt")
[ "$("$check" --play "$work/o.rpy" --invulnerable | after_frames)" = "$played" ]
[ "$("$check" --play "$work/o.rpy" --invulnerable --hold skip | after_frames)" = "$played" ]

# Continues: the first game over restarts the stage through the menu, the
# second leaves for the title (the save question). Each play keeps its
# recording and its digests (the first under the names given, the next with
# ".1"), and each plays back to its play state at every frame.
"$check" --stage 1 --seed 3 --random 2 --continues 1 --frames 30000 --record "$work/g.rpy" \
  --digests "$work/g.txt" > "$work/g-run.txt"
[ "$(grep -c ' game over$' "$work/g-run.txt")" = 2 ]
grep -q ' play restarted$' "$work/g-run.txt"
tail -2 "$work/g-run.txt" | head -1 | grep -q 'play left for front-end screen 9$'
for play in "" .1; do
  "$check" --play "$work/g.rpy$play" --frames 30000 --digests "$work/gp.txt$play" > /dev/null
  cmp <(cut -d' ' -f1 "$work/g.txt$play") <(cut -d' ' -f1 "$work/gp.txt$play")
done
[ ! -e "$work/g.rpy.2" ]

# A quick restart from the pause menu (R) starts the run's next play as a
# continue does, without --continues: each play keeps its recording and
# digests and plays back to them.
printf '0 Z\n100 Z ESC\n101 Z\n130 Z R\n131 Z\n' > "$work/restart.txt"
"$check" --stage 1 --seed 5 --frames 400 --input "$work/restart.txt" --record "$work/k.rpy" \
  --digests "$work/k.txt" > "$work/k-run.txt"
grep -q ' play restarted$' "$work/k-run.txt"
for play in "" .1; do
  frames=$(wc -l < "$work/k.txt$play")
  "$check" --play "$work/k.rpy$play" --frames "$frames" --digests "$work/kp.txt$play" > /dev/null
  cmp <(cut -d' ' -f1 "$work/k.txt$play") <(cut -d' ' -f1 "$work/kp.txt$play")
done

# A replay cut before its stage number is refused; one cut inside its
# records plays on without input.
head -c 4 "$work/r.rpy" > "$work/short.rpy"
if "$check" --play "$work/short.rpy" --frames 10 > /dev/null 2> "$work/err.txt"; then exit 1; fi
grep -q 'cannot be played' "$work/err.txt"
head -c 1000 "$work/r.rpy" > "$work/cut.rpy"
"$check" --play "$work/cut.rpy" --frames 300 | grep -q '^end frames=300 '

# Files that are not regular files are never waited on: a FIFO as the
# data directory's recording is said and the play runs without it (with
# --record there is nothing to keep, which fails), a FIFO as an input
# script is refused.
mkdir -p "$work/fifo/SAVEDATA" "$work/fifo/Replay"
mkfifo "$work/fifo/SAVEDATA/Replay.svd" "$work/input.fifo"
timeout 120 "$check" --data "$work/fifo" --stage 1 --frames 60 --seed 7 > "$work/f.txt" 2> "$work/err.txt"
end_line "$work/f.txt" | grep -q '^end frames=60 '
head -1 "$work/f.txt" | grep -qx 'play stage=1 lap=1 team=0 seed=7'
grep -qx 'Velmoria could not write SAVEDATA/Replay.svd: Not a regular file' "$work/err.txt"
status=0
timeout 120 "$check" --data "$work/fifo" --stage 1 --frames 60 --record "$work/f.rpy" > /dev/null 2>&1 || status=$?
[ "$status" = 1 ]
[ -p "$work/fifo/SAVEDATA/Replay.svd" ]
status=0
timeout 120 "$check" --stage 1 --frames 60 --input "$work/input.fifo" > /dev/null 2>&1 || status=$?
[ "$status" = 2 ]

# A file that cannot be written whole fails the run (exit 1), said once with
# the reason. A file-size limit stands in for a full disk: its signal is
# ignored, so the writes past it fail with "File too large". The second
# play's digests fail so too, and a recording cut short while its play ran,
# the first's at a restart included, is not kept.
fails_on() {  # fails_on LIMIT LINE ARGS...
  local limit=$1 line=$2 status=0 err
  shift 2
  err=$(prlimit --fsize="$limit" -- timeout 120 "$check" "$@" 2>&1 > /dev/null) || status=$?
  [ "$status" = 1 ] || { echo "exit status $status: $*"; return 1; }
  [ "$(grep -cFx "$line" <<< "$err")" = 1 ] || { echo "not said once: $line"; echo "$err"; return 1; }
}
shot=(--stage 1 --seed 5 --hold shot --frames 600)
continued=(--stage 1 --seed 3 --random 2 --continues 1 --frames 30000)
too_large() { echo "Velmoria could not write $1: File too large"; }
not_kept() {
  echo "velmoria-playcheck: cannot keep the recording in $1: SAVEDATA/Replay.svd: File too large; the play's recording was cut short"
}
fails_on 4096 "$(too_large "$work/l.txt")" "${shot[@]}" --digests "$work/l.txt"
fails_on 100000 "$(too_large "$work/l.txt.1")" "${continued[@]}" --digests "$work/l.txt"
fails_on 4096 "$(not_kept "$work/l.rpy")" "${shot[@]}" --record "$work/l.rpy"
fails_on 30000 "$(not_kept "$work/l.rpy")" "${continued[@]}" --record "$work/l.rpy"
[ ! -e "$work/l.rpy" ]
mkdir "$work/dir.rpy"
if "$check" "${shot[@]}" --record "$work/dir.rpy" > /dev/null 2> "$work/err.txt"; then exit 1; fi
grep -qx "Velmoria could not write $work/dir.rpy: Is a directory" "$work/err.txt"

# Bad input is refused with the usage, not run.
if "$check" --stage 17 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
if "$check" --practice 162 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
echo ok
