# Save cells for the check scripts, which run in the game's data directory
# and source this file.

# cells FILE FIRST COUNT [BYTES]: the COUNT cells of BYTES bytes (4 or 8)
# from cell FIRST on, as decimals; empty past the end of the file.
cells() {
  local width=${4:-4}
  od -An -t "d$width" -j $((width * $2)) -N $((width * $3)) "$1" 2> /dev/null | xargs || true
}

# expect_cells FILE FIRST "EXPECTED ..." WHAT [BYTES]: the cells from FIRST
# on read as expected, or the script ends saying what differs.
expect_cells() {
  local got
  got=$(cells "$1" "$2" "$(wc -w <<< "$3")" "${5:-4}")
  if [ "$got" != "$3" ]; then
    echo "$4: '$got', not '$3'" >&2
    exit 1
  fi
}

# expect_above FILE CELL MIN WHAT [BYTES]: the cell reads above MIN.
expect_above() {
  local got
  got=$(cells "$1" "$2" 1 "${5:-4}")
  if [ "${got:-0}" -le "$3" ]; then
    echo "$4: '$got', not above $3" >&2
    exit 1
  fi
}
