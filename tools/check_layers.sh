#!/usr/bin/env bash
# Lists every include in src/ that runs upward and exits 1 when there is one.
# The layers, bottom to top:
#   gfx/                                   sprites, animations, labels, textures
#   world/ hero/ monsters/ ui/ save/       records and operations on what they are handed
#   play/                                  the Game record and the frame steps that take it
#   app/                                   start-up, the frame's table of contents, main
# A file may include its own layer and the layers below it; subsystems of the middle layer may
# use each other's records (the hero walks a NavGrid).
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
    gfx) echo 0 ;;
    world | hero | monsters | ui | save | settings) echo 1 ;;
    play) echo 2 ;;
    app) echo 3 ;;
    *) echo -1 ;;
  esac
}

status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "$file: src/$folder/ is in no layer; add it to tools/check_layers.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    target=${line#*:}
    target=${target#*\"}
    target=${target%%/*}
    their=$(rank "$target")
    if [ "$their" -gt "$own" ]; then
      echo "$file:$number: includes $target/ from $folder/, a layer above it" >&2
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$status" -eq 0 ]; then
  echo "layers: every include in src/ runs downward or sideways"
fi
exit "$status"
