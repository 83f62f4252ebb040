#!/usr/bin/env bash
# After practice_stage1.input, in the data directory: one play counted, the
# practice attempt of card 0 in SpellsSP.svd (Spells.svd as it was), and the
# play time written by the way back to the practice screen.
set -euo pipefail
source "$(dirname "$0")/../shell/save_cells.sh"
expect_cells SAVEDATA/System.svd 0 "1" "plays counted"
expect_cells SAVEDATA/SpellsSP.svd 0 "1" "practice attempts of card 0"
expect_cells SAVEDATA/Spells.svd 0 "1" "attempts of card 0"
expect_above SAVEDATA/System.svd 1 200 "play time"
