#!/usr/bin/env bash
# After area2_both_teams.input: two plays counted, the first (stage 3) left
# through the pause menu with its score as stage 3's high score and its
# play time saved, and the recording of the second opened by its start:
# team 1, stage 4, LAP 1, mode 0.
set -euo pipefail
source "$(dirname "$0")/../shell/save_cells.sh"
expect_cells SAVEDATA/System.svd 0 "2" "plays counted"
expect_above SAVEDATA/System.svd 1 0 "play time"
expect_above SAVEDATA/Score.svd 2 0 "stage 3's high score" 8
expect_cells SAVEDATA/Replay.svd 0 "1 4 0 0" "the recording's header"
