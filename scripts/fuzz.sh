#!/usr/bin/env bash
# Builds the archive fuzz targets with clang (libFuzzer, ASan, UBSan) and runs
# each for a short time on seeds made by the packer. Usage:
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]
# BUILD_DIR holds velmoria-pack (default build/). Exits non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${2:-build}
out="$build/fuzz"
mkdir -p "$out"

flags=(-std=c++20 -O1 -g -I. -fsanitize=address,undefined -fno-sanitize-recover=undefined)
rm -rf "$out/obj" && mkdir -p "$out/obj"
ls archive/*.cpp platform/base/fs.cpp tests/archive/fuzz/*.cpp | xargs -P "$(nproc)" -I{} sh -c \
  'clang++ "$@" -fsanitize=fuzzer-no-link -c "{}" -o "'"$out"'/obj/$(echo {} | tr / _).o"' sh "${flags[@]}"
objects=()
for o in "$out"/obj/*.o; do
  case "$o" in *tests_archive_fuzz_*) ;; *) objects+=("$o") ;; esac
done
for target in fuzz_archive_tables fuzz_lz_decode; do
  clang++ "${flags[@]}" -fsanitize=fuzzer "$out/obj/tests_archive_fuzz_$target.cpp.o" "${objects[@]}" \
    -lpthread -o "$out/$target"
done

# Seeds: a small tree packed in every version, and LZ blocks taken from them.
seeds="$out/seeds"
rm -rf "$seeds" && mkdir -p "$seeds/tree/img/sub" "$seeds/archive" "$seeds/lz"
printf 'stored plainly' > "$seeds/tree/Readme.txt"
for i in $(seq 1 200); do printf 'bullet laser spell %d\n' "$((i % 7))"; done > "$seeds/tree/img/text.csv"
head -c 3000 /dev/urandom > "$seeds/tree/img/sub/noise.bin"
for v in 1 2 3 4 5; do
  "$build/velmoria-pack" --version "$v" "$seeds/tree" "$seeds/archive/v$v.dat"
done
"$build/velmoria-pack" --fallback-key "$seeds/tree" "$seeds/archive/fallback.dat"
printf '\x10\x00\x00\x00\x10\x00\x00\x00\xf0ab\xf0\x20\x01\xf0\xf0cd' > "$seeds/lz/seed1"

run() {
  local target=$1 corpus=$2
  "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/$target-" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
}
run fuzz_archive_tables "$seeds/archive"
run fuzz_lz_decode "$seeds/lz"
echo "fuzzing found nothing"
