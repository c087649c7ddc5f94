#!/usr/bin/env bash
# Lists every include in src/ that does not run strictly downward and exits 1 when there is one.
# Every folder is a floor of its own, bottom to top:
#   platform/  the file edge: where the player's files live, new files, the atomic replace
#   core/      reading regular files and text, the one warning line, the language codes
#   gfx/       sprites, animations, labels, textures, the picture and its scaling
#   input/     key and button bindings, the per-frame input record
#   world/     tile map, navigation grid, warps
#   hero/      route search, the hero (walks a NavGrid of world/)
#   monsters/  the dark elves
#   quest/     what the hero carries, the seal halves and the door, the ending's figures
#   settings/  what the player chose and the file it is kept in
#   save/      the save slot
#   ui/        menus, HUD, panels, cursors (shows settings/)
#   play/      the Game record and the frame steps that take it
#   app/       start-up, the frame's table of contents, the event table, main
# A file may include its own folder and the folders below it. Two folders on one floor would be
# free to include each other, so every folder has a floor of its own (the list below, in this
# order): a folder that needs another's records sits above it.
#   tools/check_layers.sh [root]   checks root/src (the clone by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

floors=(platform core gfx input world hero monsters quest settings save ui play app)

# A folder's floor, counted from 0 at the bottom; -1 for a folder that is on none.
rank() {
  local n
  for n in "${!floors[@]}"; do
    if [ "${floors[$n]}" = "$1" ]; then
      echo "$n"
      return
    fi
  done
  echo -1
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
    [ "$target" = "$folder" ] && continue
    their=$(rank "$target")
    if [ "$their" -lt 0 ]; then
      echo "$file:$number: includes $target/, which is in no layer" >&2
      status=1
    elif [ "$their" -ge "$own" ]; then
      echo "$file:$number: includes $target/ from $folder/, which is not below it" >&2
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$status" -eq 0 ]; then
  echo "layers: every include in src/ runs strictly downward or stays in its folder"
fi
exit "$status"
