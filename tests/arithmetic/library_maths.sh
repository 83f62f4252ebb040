#!/usr/bin/env bash
# The game's arithmetic rounds every +, -, *, / and square root to single
# precision on the x87 unit. Library routines that work in full double
# precision inside (hypot, pow, fma) or in another width (long double, the
# float-only sqrtf and friends) skip that rounding, so the game's own code
# never calls them: a distance is Distance (services/numeric.h), a square is
# a product.
#
#   library_maths.sh [ROOT]     checks the game's folders under ROOT (default: the repository)
#
# The platform's drawing internals are not the game's arithmetic and are not
# checked. Prints each call found and fails if there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$root"

# shellcheck source=game_folders.sh
source "$here/game_folders.sh"

# shellcheck disable=SC2086
found=$(grep -rnE --include='*.h' --include='*.cpp' \
          '\b(hypotf?|powf?|fmaf?|sqrtf|cbrtf?)[[:space:]]*\(|long[[:space:]]+double' $folders |
        grep -vE '^[^:]*:[0-9]+:[[:space:]]*//' || true)
if [ -n "$found" ]; then
  echo "$found" | sed 's/$/  <- skips the game'"'"'s rounding/'
  exit 1
fi
echo "no library maths outside the game's rounding in: $(echo $folders)"
