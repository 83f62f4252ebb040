#!/usr/bin/env bash
# Configures and builds into build/: the targets named as arguments, or
# everything (the game, its tools, the tests and the benchmarks) without any.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build build -j "$(nproc)" "${targets[@]}"
