#!/usr/bin/env bash
# Retakes the README's pictures of play (docs/*.png) from the built game, as a player plays it:
# under Xvfb, driven by xdotool, seen through ImageMagick screenshots of the window. One whole
# game in Russian on Normal (New game and its card, the village edge with the route shown, the
# wood, the inventory and the pause menu over it, the fight in the wood, the controls, the
# settings panel with the volume plate, the ruins, the sealed door, the ending), the inventory
# and the pause menu once more in English from a slot saved there, then a defeat for the
# game-over screen, and last the settings panel over the main menu and Load's list with rows of
# every kind. The waits are the whole-game frame test's (tests/play/whole_game_test.cpp), in seconds
# with room to spare; the pictures go to OUT_DIR, which docs/ takes only by hand after a look.
#   tools/docs_shots.sh build/quendrath [OUT_DIR]      (OUT_DIR: docs-shots in the build folder)
set -euo pipefail
binary=$(realpath "${1:?usage: tools/docs_shots.sh path/to/quendrath [OUT_DIR]}")
out=$(realpath -m "${2:-$(dirname "$binary")/docs-shots}")
mkdir -p "$out"
export E2E_HANG_SECONDS=120
# shellcheck source=../tests/e2e/lib.sh
source "$(dirname "$0")/../tests/e2e/lib.sh" "$binary"
E2E_SAVE_DIR=$E2E_WORK/saves
mkdir -p "$E2E_SAVE_DIR"
# The game's own pick of renderer, as a player has it; and the game in a folder under a home of
# its own, where the launcher of the installed game puts it, so that the settings panel's line
# shows the saves where a player finds them (~/.local/share/quendrath/data/save).
export E2E_RENDER_DRIVER=
export HOME=$E2E_WORK/home
make_data_tree() {
  local root=$HOME/.local/share/quendrath folder
  mkdir -p "$root/data"
  for folder in img ttf audio map; do ln -sfn "$E2E_SOURCE/data/$folder" "$root/data/$folder"; done
  ln -sfn "$E2E_SAVE_DIR" "$root/data/save"
  echo "$root"
}

# frames N: the time the game takes for N frames at 60 a second, and a third more.
frames() { sleep "$(awk -v n="$1" 'BEGIN { printf "%.2f", n / 60 * 4 / 3 }')"; }
cell_x() { echo $(($1 * 32 + 16)); }
cell_y() { echo $(($1 * 32 + 16)); }
walk_to() { click_at "$(cell_x "$1")" "$(cell_y "$2")"; }
keep() { cp "$(shot "$1")" "$out/$1.png"; echo "docs_shots: $out/$1.png"; }
menu_drawn() { ! near "$(pixel "$1" 400 302)" "0 0 0" 4; }
key() { press_key "$1"; let_game_run; }

# The whole game, in Russian.
start_game
move_to 700 590
wait_for menu menu_drawn
click_at 400 300  # New game
wait_for intro intro_card_shown
keep intro
key z
wait_for intro_closed intro_card_gone
key t  # the route shown, as on the README's first picture
walk_to 5 12
sleep 0.6
keep screenshot
frames 420  # the fight with elf A
key t
walk_to 4 12  # its half
frames 120
walk_to 21 9  # the portal into the wood
frames 420
key space
frames 60
keep forest
walk_to 20 13  # the potion
frames 160
key Tab
move_to 114 323  # over the first cell of the pack: its name beside it
let_game_run
keep inventory
key Escape
keep pause
click_at 400 270  # Save, for the English pictures
click_at 400 190  # slot 1, the first row of Save's list
frames 30
key Escape  # the list
key Escape  # the pause menu
key Tab
key q  # drunk
walk_to 9 7  # elf B's glade
frames 260
keep fight
frames 260
walk_to 8 7  # its half
frames 120
key F1
keep help
key F1
key Escape
key F2
key Down
key Down
key Down
key Left
keep volume
key Right
key Escape
key Escape
walk_to 21 9
frames 420
key space
frames 60
walk_to 3 4  # the stone circle into the ruins
frames 560
key space
frames 60
keep ruins
walk_to 13 1  # the sealed door
frames 300
keep door
key space
frames 30
keep ending
close_window
wait_for_exit

# The same inventory and pause menu in English, from slot 1.
E2E_GAME_ARGS="--lang en" start_game
move_to 700 590
wait_for menu_en menu_drawn
click_at 400 352  # Load
click_at 400 255  # slot 1, under the autosave
frames 60
key Tab
key Escape
move_to 700 590
let_game_run
keep english
close_window
wait_for_exit

# A defeat: a save beside elf A with one hit point left, loaded.
printf '%s' "110 440 01 1 75 440 5 200 200 5 " >"$E2E_SAVE_DIR/save01.txt"
start_game
move_to 700 590
wait_for menu_again menu_drawn
click_at 400 352  # Load
click_at 400 255  # slot 1, under the autosave
frames 120
move_to 700 590
let_game_run
keep game_over
close_window
wait_for_exit

# The settings panel over the main menu, and Load's list with every kind of row: the autosave, an
# empty slot, a used one, a damaged one and an older autosave, with Export and Import beside it.
E2E_SAVE_DIR=$E2E_WORK/saves-list
mkdir -p "$E2E_SAVE_DIR"
printf '%s' "688 304 02 7 96 404 5 256 216 5 " >"$E2E_SAVE_DIR/autosave.txt"
printf '%s' "176 112 01 10 75 440 5 200 200 5 " >"$E2E_SAVE_DIR/autosave1.txt"
touch -d '-2 hours' "$E2E_SAVE_DIR/autosave1.txt"
printf '%s' "432 80 03 5 96 404 0 256 216 0 " >"$E2E_SAVE_DIR/save02.txt"
printf '%s' "not a save" >"$E2E_SAVE_DIR/save03.txt"
start_game
move_to 700 590
wait_for menu_list menu_drawn
key F2
keep settings
key Escape
click_at 400 352  # Load
move_to 700 590
let_game_run
keep slots
close_window
wait_for_exit
