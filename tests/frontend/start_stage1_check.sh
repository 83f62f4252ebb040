#!/usr/bin/env bash
# After start_stage1.input, in the data directory: one play counted, and the
# recording of stage 1 (team 0, stage 1, LAP 1, mode 0) opened by its start.
set -euo pipefail
source "$(dirname "$0")/../shell/save_cells.sh"
expect_cells SAVEDATA/System.svd 0 "1" "plays counted"
expect_cells SAVEDATA/Replay.svd 0 "0 1 0 0" "the recording's header"
