#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (VELMORIA_SANITIZE, the game's arithmetic mode kept) into build-asan/ and
# runs tests headless under them, as scripts/test.sh does. GCC leaves
# float-cast-overflow out of -fsanitize=undefined, so it is asked for here:
# a double converted to an integer it does not fit (NaN, infinities) is
# undefined and must go through ToInt32/ToInt64 (services/numeric.h). Any error
# report fails its test: memory errors, undefined behaviour and leaks of our
# own; leaks inside system libraries are suppressed by
# scripts/lsan_system_libraries.supp. Libraries loaded at run time stay loaded
# to the end (scripts/keep_libraries_loaded.c, preloaded), so that the leak
# check sees what they still hold and can name them. Usage:
#   bash scripts/sanitize.sh [JOBS] [CTEST ARGS...]   everything, every test (default JOBS: 3)
#   bash scripts/sanitize.sh --ci [JOBS]              the CI's part (below)
#
# The CI's part builds only what its tests need, into build-asan-ci/: the
# game's libraries instrumented as in build-asan/ but with line tables only
# for their debug information (-g1), the test code uninstrumented
# (VELMORIA_SANITIZE_TESTS=OFF, tests/CMakeLists.txt). It runs the tests of
# every reader of outside input, each stage's play with the data loaded,
# and every test named *Wrap* in what it builds (counters read from files,
# wrapping).
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
if [ "${1:-}" = --ci ]; then
  ci=1
  shift
fi
jobs=${1:-3}
shift || true

# The CI's part, reader by reader: the test suites that feed each one whole
# and damaged input.
ci_suites=(
  # archives and LZ: the archive reader, damaged archives, the packer's
  # round trips, the routing of every kit load, loose streams
  ArchiveReader ArchiveKeys ArchiveKey ArchiveMemory ArchiveRoundTrip ArchiveNames CorruptArchives
  KitLoads LzDecode LzEncode NativeFile NativeFinds Routing MemoryStreams LooseStreams PathResolver
  # save files: cells, the first start, the settings and the option screen
  SaveFileTest LoadSaveDataTest OptionTest
  # replays: records and their damage, the slots' headers and copies
  ReplayTest ReplayScreensTest PausePlaybackTest
  # dialogue: the talk files, mutated ones included, and their scenes
  TalkFile TalkTest TalkSceneTest
  # the music and gallery lists
  TextListsTest MusicGalleryTest
  # Config.cfg and the start-up that reads it
  StartupConfigTest StartupTest
  # images: PNG decoding, broken files, the kit's image handles; fonts
  ImagePrefetchTest HandleTest FontFileBytes FontTest Utf8Reader
  # sounds: WAV and Ogg decoding, damaged files, the sound kit and manager,
  # the SDL device (opened on a thread of ours while a window opens)
  SoundDecodeTest SndKitTest SoundManagerTest SdlAudioTest
)
# The executables that hold them, what the stage plays run, and the probe
# that shows a leak of ours is still caught.
ci_targets=(archive_tests platform_tests shell_tests frontend_tests sound_tests play_tests
  velmoria-playcheck velmoria-standin leak_probe)

bash scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build=build-asan
options=()
if [ "$ci" = 1 ]; then
  build=build-asan-ci
  options=(-DVELMORIA_SANITIZE_TESTS=OFF "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORIA_SANITIZE=ON \
  "-DCMAKE_C_FLAGS=-fsanitize=float-cast-overflow" "-DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow" \
  "${options[@]}" "${launcher[@]}" >/dev/null
selection=("$@")
if [ "$ci" = 1 ]; then
  # Wrap tests in executables not built here are named: the stages' own
  # (bullets and backgrounds wrapping round the field) are left to the full
  # run, the stage plays standing for the stages here.
  left=$(grep -rlE '^TEST(_F|_P)?\([A-Za-z0-9_]*Wrap|^TEST(_F|_P)?\([A-Za-z0-9_]+, *[A-Za-z0-9_]*Wrap' tests |
    while read -r source; do
      grep -oE "^build tests/CMakeFiles/[A-Za-z0-9_]+\.dir/${source#tests/}\.o" "$build/build.ninja" |
        sed 's|^build tests/CMakeFiles/||; s|\.dir/.*||'
    done | sort -u | grep -vxF -f <(printf '%s\n' "${ci_targets[@]}") | tr '\n' ' ' || true)
  [ -z "$left" ] || echo "Wrap tests left to the full run (not built here): $left"
  cmake --build "$build" -j "$jobs" $(printf -- '--target %s ' "${ci_targets[@]}")
  selection=(-R "^($(IFS='|'; echo "${ci_suites[*]}"))\\.|^SanitizedPlayStage|^SanitizerReportsALeakOfOurs\$|Wrap")
else
  cmake --build "$build" -j "$jobs"
fi
cc -shared -fPIC -O2 -o "$build/libkeep_libraries_loaded.so" scripts/keep_libraries_loaded.c
source scripts/headless_env.sh
# The preload comes before the ASan runtime in the library list: that is
# what verify_asan_link_order=0 allows.
export LD_PRELOAD="$PWD/$build/libkeep_libraries_loaded.so"
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan_system_libraries.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite 600 --test-dir "$build" --output-on-failure -j "$jobs" "${selection[@]}"
