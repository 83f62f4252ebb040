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

# Bad input is refused with the usage, not run.
if "$check" --stage 17 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
if "$check" --practice 162 2> "$work/err.txt"; then exit 1; fi
grep -q usage "$work/err.txt"
echo ok
