#!/usr/bin/env bash
# The layer check on scratch copies of src/: the clean copy passes; a copy with one planted
# include that ties two folders (each including the other), or one that runs upward, or one
# into a folder on no floor, fails and names the planted line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/tools"
  cp -r "$root/src" "$scratch/tree/src"
  cp "$root/tools/check_layers.sh" "$scratch/tree/tools/"
}

copy
"$scratch/tree/tools/check_layers.sh" "$scratch/tree" >/dev/null

expect_failure() {
  local what=$1 file=$2 include=$3
  copy
  printf '#include "%s"\n' "$include" >>"$scratch/tree/$file"
  if "$scratch/tree/tools/check_layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: the layer check passed $what ($file includes $include)" >&2
    exit 1
  fi
  if ! grep -q "^$file:[0-9]*: includes ${include%%/*}/" "$scratch/out"; then
    echo "FAIL: the layer check failed $what without naming $file:" >&2
    cat "$scratch/out" >&2
    exit 1
  fi
  echo "refused: $what"
}

# hero/ includes world/ already; world/ including hero/ ties the two.
expect_failure "a tie of world/ and hero/" src/world/nav_grid.h hero/route_search.h
# The bottom floor includes nothing of the floors above.
expect_failure "an upward include from core/" src/core/warning.cpp gfx/renderer.h
expect_failure "an include from ui/ into play/" src/ui/button.cpp play/game.h
expect_failure "an include of a folder on no floor" src/gfx/sprite.cpp nowhere/thing.h
echo "layer check: the clean tree passes, every planted include fails"
