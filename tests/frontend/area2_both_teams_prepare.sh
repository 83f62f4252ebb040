#!/usr/bin/env bash
# Area 0 cleared on LAP 1 by team 0 (stage 1) and team 1 (stage 2): Flags
# cells 0 and 1, as the end of those stages writes them.
set -euo pipefail
printf '\001\000\000\000\001\000\000\000' > SAVEDATA/Flags.svd
