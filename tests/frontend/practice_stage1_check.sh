#!/usr/bin/env bash
# After practice_stage1.input, in the data directory: one play counted, the
# practice attempt of card 0 in SpellsSP.svd (Spells.svd as it was), and the
# play time written by the way back to the practice screen.
set -euo pipefail
cell() { od -An -t d4 -j $((4 * $2)) -N 4 "$1" | xargs; }
[ "$(cell SAVEDATA/System.svd 0)" = 1 ] || { echo "plays: $(cell SAVEDATA/System.svd 0)" >&2; exit 1; }
[ "$(cell SAVEDATA/SpellsSP.svd 0)" = 1 ] || { echo "practice attempts of card 0: $(cell SAVEDATA/SpellsSP.svd 0)" >&2; exit 1; }
[ "$(cell SAVEDATA/Spells.svd 0)" = 1 ] || { echo "attempts of card 0: $(cell SAVEDATA/Spells.svd 0)" >&2; exit 1; }
played=$(cell SAVEDATA/System.svd 1); played=${played:-0}
[ "$played" -gt 200 ] || { echo "play time: $played" >&2; exit 1; }
