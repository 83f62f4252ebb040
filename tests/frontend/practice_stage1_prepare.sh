#!/usr/bin/env bash
# Stage 1's LAP 1 boss card (k 0) met once in normal play, so that spell
# practice offers its LAP 1 version.
set -euo pipefail
printf '\001\000\000\000\000\000\000\000' > SAVEDATA/Spells.svd
