#!/usr/bin/env bash
# Builds everything and runs every test headless (null backend, silent audio,
# software GL under Xvfb for the tests that draw real pixels).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
source scripts/headless_env.sh
run_suite 300 --test-dir build --output-on-failure -j "$(nproc)"
