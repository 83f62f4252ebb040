#!/usr/bin/env bash
# Start-up time of the real game with a window under the software renderer:
# from the moment the process is started to its first presented title frame
# ("present-2": the first pass loads and shows an empty screen). Runs the
# game RUNS times in a window under one Xvfb server, answering the
# full-screen question No, and prints the median, minimum and maximum of
# each mark the game prints with VELMORIA_STARTUP_TRACE=1, then the peak
# memory of the warm-up run (by GNU time, so that the timed runs start the
# game alone).
#
#   bash bench/startup_time.sh [--headless] [RUNS] [GAME...]
#
# --headless starts the game on the headless backend instead (KIT_BACKEND=null,
# no Xvfb): the same marks but the window's. RUNS defaults to 15, GAME to
# build/velmoria. Several games (say, builds before and after a change) run
# in turns, so that a busy machine weighs on each alike. The data is
# build/gamedata or $VELMORIA_DATA (build it with
# `cmake --build build --target gamedata`). Each run shows the title for two
# more passes and quits; "exit" is the whole process with its shutdown.
# VELMORIA_STARTUP_VERBOSE=1 prints every run's marks.
set -euo pipefail
cd "$(dirname "$0")/.."
headless=""
if [ "${1:-}" = "--headless" ]; then
  headless=1
  shift
fi
runs="${1:-15}"
shift || true
games=()
for g in "${@:-build/velmoria}"; do games+=("$(realpath "$g")"); done
data="$(realpath "${VELMORIA_DATA:-build/gamedata}")"

if [ -z "$headless" ] && [ -z "${VELMORIA_STARTUP_IN_XVFB:-}" ]; then
  exec env VELMORIA_STARTUP_IN_XVFB=1 VELMORIA_DATA="$data" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$0" "$runs" "${games[@]}"
fi

# A copy of the data beside the build, so that the save files the game
# writes stay out of it (the game looks for archives in every directory above
# its own: a crowded /tmp would weigh on it as no player's directory does).
work="$(pwd)/build/startup-bench"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
cp -a "$data" "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 KIT_MSGBOX_ANSWER=no
export KIT_MAX_FRAMES=4 KIT_LOCK_DIR="$work" VELMORIA_STARTUP_TRACE=1
if [ -n "$headless" ]; then
  export KIT_BACKEND=null
fi

# One warm-up run each fills the page cache and Mesa's shader cache as a
# second start of the game finds them.
for g in "${!games[@]}"; do
  (cd "$work/data" && /usr/bin/time -f "%M" -o "$work/rss$g" "${games[$g]}" >/dev/null 2>&1) || true
done

for i in $(seq "$runs"); do
  for g in "${!games[@]}"; do
    start=$EPOCHREALTIME
    (cd "$work/data" && "${games[$g]}" 2>"$work/err" >/dev/null) || true
    end=$EPOCHREALTIME
    # Each mark as ms since the process was started.
    awk -v s="$start" -v e="$end" '
      $1 == "startup" { printf "%s %.1f\n", $2, ($3 / 1e6) - s * 1000 }
      END { printf "exit %.1f\n", (e - s) * 1000 }' "$work/err" >"$work/game$g.run$i"
    if [ -n "${VELMORIA_STARTUP_VERBOSE:-}" ]; then
      echo "${games[$g]} run $i: $(tr '\n' ' ' <"$work/game$g.run$i")"
    fi
  done
done

for g in "${!games[@]}"; do
  echo "${games[$g]}: $runs runs${headless:+ headless}, load $(cut -d' ' -f1-3 /proc/loadavg), ms since the process started:"
  cat "$work"/game$g.run* | awk '
    { if (!($1 in seen)) { order[++n] = $1; seen[$1] = 1 } v[$1, ++c[$1]] = $2 }
    END {
      printf "  %-18s %8s %8s %8s\n", "mark", "median", "min", "max"
      for (k = 1; k <= n; ++k) {
        m = order[k]; cnt = c[m]
        for (i = 1; i <= cnt; ++i) a[i] = v[m, i]
        for (i = 2; i <= cnt; ++i) { x = a[i]; j = i - 1; while (j > 0 && a[j] > x) { a[j + 1] = a[j]; --j } a[j + 1] = x }
        med = (cnt % 2) ? a[(cnt + 1) / 2] : (a[cnt / 2] + a[cnt / 2 + 1]) / 2
        printf "  %-18s %8.1f %8.1f %8.1f\n", m, med, a[1], a[cnt]
      }
    }'
  awk '{ printf "  peak memory of the warm-up run: %.1f MiB\n", $1 / 1024 }' "$work/rss$g"
done
