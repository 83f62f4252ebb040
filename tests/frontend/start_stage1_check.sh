#!/usr/bin/env bash
# After start_stage1.input, in the data directory: one play counted, and the
# recording of stage 1 (team 0, stage 1, LAP 1, mode 0) opened by its start.
set -euo pipefail
plays=$(od -An -t d4 -N 4 SAVEDATA/System.svd | xargs)
if [ "$plays" != 1 ]; then
  echo "System.svd cell 0 is '$plays', not 1" >&2
  exit 1
fi
header=$(od -An -t d4 -N 16 SAVEDATA/Replay.svd | xargs)
if [ "$header" != "0 1 0 0" ]; then
  echo "the recording's header starts '$header', not '0 1 0 0'" >&2
  exit 1
fi
