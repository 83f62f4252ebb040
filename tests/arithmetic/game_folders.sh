# Sourced by the arithmetic checks: sets `folders` to the game's folders that
# exist under the current directory (the game's arithmetic lives there; the
# platform's drawing internals do not count), or ends the check if none does.
folders=$(for f in services play stages frontend shell tools/harness; do if [ -d "$f" ]; then echo "$f"; fi; done)
[ -n "$folders" ] || { echo "no game folders under $(pwd)"; exit 1; }
