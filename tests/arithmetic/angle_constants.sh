#!/usr/bin/env bash
# The game's degree factor, its inverse and its turns are single-precision
# values held in doubles (kDegToRad, kRadToDeg, kQuarterTurn, ... in
# services/numeric.h). A shortened decimal of one of them, such as
# 0.017453292, 57.29578 or 1.5707964, is another double, and the game's
# rounding gives other results with it now and then. This check finds such
# decimals in the game's code.
#
#   angle_constants.sh [ROOT]   checks the game's folders under ROOT (default: the repository)
#
# A decimal is flagged when it has 5 to 9 significant digits and stands for
# one of these angles to within its last digit: a multiple of 30 or 45
# degrees, 1 degree or 180/pi at 5 digits and more; any multiple of a
# quarter degree up to a full turn, or two to four times 180/pi, at 7 digits
# and more. Float literals (with an f) are the single-precision values
# themselves, and decimals of 10 digits and more are doubles written out on
# purpose; neither is flagged, nor is anything in a // comment. Prints each
# decimal found and fails if there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$root"

# shellcheck source=game_folders.sh
source "$here/game_folders.sh"

# shellcheck disable=SC2086
found=$(find $folders \( -name '*.h' -o -name '*.cpp' \) -type f | sort | xargs awk '
function sig(s,    d) { d = s; sub(/[eE].*/, "", d); gsub(/\./, "", d); sub(/^0+/, "", d); return length(d) }
function decimals(s,    d) { d = s; sub(/[eE].*/, "", d); sub(/^[0-9]*\./, "", d); return length(d) }
function near(v, t, tol) { return (v - t <= tol + t * 1.2e-7) && (t - v <= tol + t * 1.2e-7) }
function retyped(s,    v, n, tol, k, pi) {
    pi = atan2(0, -1)
    v = s + 0; n = sig(s)
    if (s ~ /[eE]/ || n < 5 || n > 9) return ""
    tol = 0.5 * 10 ^ -decimals(s)
    if (near(v, pi / 180, tol)) return "degree factor"
    if (near(v, 180 / pi, tol)) return "180/pi"
    for (k = 1; k <= 12; ++k) if (near(v, k * pi / 6, tol) || near(v, k * pi / 4, tol)) return "turn"
    if (n < 7) return ""
    for (k = 1; k <= 1440; ++k) if (near(v, k * pi / 720, tol)) return "multiple of the degree factor"
    for (k = 2; k <= 4; ++k) if (near(v, k * 180 / pi, tol)) return "multiple of 180/pi"
    return ""
}
{
    line = $0
    sub(/\/\/.*/, "", line)
    while (match(line, /(^|[^A-Za-z0-9_.])[0-9]*\.[0-9]+([eE][-+]?[0-9]+)?[fFlL]?/)) {
        lit = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        sub(/^[^0-9.]/, "", lit)
        if (lit ~ /[fFlL]$/ || line ~ /^[A-Za-z0-9_]/) continue
        what = retyped(lit)
        if (what != "") printf "%s:%d: %s  <- a shortened %s: use the game'"'"'s constant (services/numeric.h)\n", FILENAME, FNR, lit, what
    }
}' || true)
if [ -n "$found" ]; then
  echo "$found"
  exit 1
fi
echo "no shortened angle constants in: $(echo $folders)"
