#!/usr/bin/env bash
# bench_scratch.sh CARD_BENCH DATA: card_bench leaves nothing in the
# temporary directory, neither after a run nor after one stopped by Ctrl-C.
set -uo pipefail
bench=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scratch=$work/tmp
mkdir "$scratch"
fail() { echo "FAIL: $*"; ls -la "$scratch"; exit 1; }

TMPDIR=$scratch "$bench" --data "$data" --frames 3 --benchmark_filter='Card/0/' > "$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "the run did not end well"; }
[ -z "$(ls -A "$scratch")" ] || fail "a run left its scratch directory"

TMPDIR=$scratch "$bench" --data "$data" --benchmark_filter='Card/' > "$work/stopped.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  [ -n "$(ls -A "$scratch")" ] && break
  sleep 0.1
done
[ -n "$(ls -A "$scratch")" ] || fail "the run made no scratch directory"
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" = 130 ] || { cat "$work/stopped.log"; fail "a stopped run ended with $status, not 130"; }
[ -z "$(ls -A "$scratch")" ] || fail "a stopped run left its scratch directory"
echo "card_bench leaves nothing behind"
