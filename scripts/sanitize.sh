#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (VELMORIA_SANITIZE, the game's arithmetic mode kept) into build-asan/ and
# runs every test headless under them, as scripts/test.sh does. GCC leaves
# float-cast-overflow out of -fsanitize=undefined, so it is asked for here:
# a double converted to an integer it does not fit (NaN, infinities) is
# undefined and must go through ToInt32/ToInt64 (services/numeric.h). Any error
# report fails its test: memory errors, undefined behaviour and leaks of our
# own; leaks inside system libraries are suppressed by
# scripts/lsan_system_libraries.supp. Libraries loaded at run time stay loaded
# to the end (scripts/keep_libraries_loaded.c, preloaded), so that the leak
# check sees what they still hold and can name them. Usage:
#   bash scripts/sanitize.sh [JOBS] [CTEST ARGS...]     (default JOBS: 3)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-3}
shift || true
bash scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORIA_SANITIZE=ON \
  "-DCMAKE_C_FLAGS=-fsanitize=float-cast-overflow" "-DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow" \
  "${launcher[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
cc -shared -fPIC -O2 -o build-asan/libkeep_libraries_loaded.so scripts/keep_libraries_loaded.c
lockdir=$(mktemp -d)
trap 'rm -rf "$lockdir"' EXIT
export KIT_BACKEND=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 KIT_MSGBOX_ANSWER=yes
export KIT_LOCK_DIR="$lockdir"
# The preload comes before the ASan runtime in the library list: that is
# what verify_asan_link_order=0 allows.
export LD_PRELOAD="$PWD/build-asan/libkeep_libraries_loaded.so"
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan_system_libraries.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" "$@"
