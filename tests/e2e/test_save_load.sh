# The whole save loop, as a player plays it: the menu; New game; a walk to a free cell; Esc,
# Save, slot 1, Exit (which writes the autosave beside it). Then a second run of the program on
# the same save folder: Load, slot 1 shows the same map with the hero where it stood when it
# was saved.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/save_screens.sh"

export E2E_SAVE_DIR=$E2E_WORK/save
mkdir -p "$E2E_SAVE_DIR"

# The goal: free cell (5, 3) of map 01, centre (176, 112), out of reach of the elf of this map.
GOAL_X=176
GOAL_Y=112
HERO_REGION="144 64 64 96"  # the hero's 32 x 48 rectangle centred on the goal, with room around

# The warp cells of map 01 shimmer; they are blacked out before two views are compared.
masked() {
  convert "$1" -fill black -draw "rectangle 88,120 135,167" -draw "rectangle 664,280 711,327" "$2"
}

# The walk has ended at the goal: the hero's idle picture stands centred on it. (Two screenshots
# alike do not tell: a game that the machine holds back draws no frame between them.)
HERO=$E2E_SOURCE/data/img/player_anim/down/player_down_1.png
settled() {
  /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" picture "$1" "$HERO" $((GOAL_X - 16)) $((GOAL_Y - 24)) 0.9 >/dev/null
}

# --- first run: play, walk, save, exit -------------------------------------------------------
start_game
move_to 700 590
wait_for menu1 menu_shown
note "menu shown"
click_at 400 300
close_intro_card
wait_for start playing
START=$(shot start)
note "playing"

click_at $GOAL_X $GOAL_Y
move_to 700 590
wait_for arrived settled
note "the hero stands in cell (5, 3)"

press_key Escape
wait_for paused paused
region_differs "$E2E_SHOTS/arrived.png" "$E2E_SHOTS/paused.png" $HERO_REGION || fail "the hero is still drawn in the pause menu"
note "paused, the hero hidden"

click_at 400 270
click_at 400 190  # slot 1, the first row of Save's list
wait_for saved not_paused
[ -f "$E2E_SAVE_DIR/save01.txt" ] || fail "no save file after Save"
content=$(cat "$E2E_SAVE_DIR/save01.txt")
printf '%s' "$GOAL_X $GOAL_Y 01 10 75 440 5 200 200 5 " | cmp -s - "$E2E_SAVE_DIR/save01.txt" ||
  fail "save file holds '$content'"
[ -z "$(ls "$E2E_SAVE_DIR" | grep -v '^save01.txt$' || true)" ] || fail "stray files in the save folder: $(ls "$E2E_SAVE_DIR")"
note "saved: '$content'"

move_to 700 590
press_key Escape
wait_for paused_again paused
click_at 400 322
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after Exit"
cmp -s "$E2E_SAVE_DIR/save01.txt" "$E2E_SAVE_DIR/autosave.txt" || fail "the autosave of Exit holds '$(cat "$E2E_SAVE_DIR/autosave.txt" 2>&1)'"
printf '%s' "$content" | cmp -s - "$E2E_SAVE_DIR/save01.txt" || fail "Exit changed slot 1"
note "Exit ended the game with status 0 and wrote the autosave"

# --- second run: load -------------------------------------------------------------------------
LOAD=$IMG/button_load_n.png
start_game
move_to 700 590
wait_for menu2 menu_shown
click_at 400 352
click_at 400 255  # slot 1, under the autosave in Load's list
wait_for loaded playing
let_game_run  # the frame of the click is past; let the press's release arrive as well
LOADED=$(shot loaded)
note "loaded"

masked "$E2E_SHOTS/arrived.png" "$E2E_WORK/arrived_masked.png"
masked "$LOADED" "$E2E_WORK/loaded_masked.png"
region_differs "$E2E_WORK/arrived_masked.png" "$E2E_WORK/loaded_masked.png" 0 0 800 544 &&
  fail "the field after Load differs from the field when saved"
region_differs "$E2E_SHOTS/arrived.png" "$LOADED" $HERO_REGION && fail "the hero after Load is not where it was saved"
region_differs "$E2E_SHOTS/arrived.png" "$LOADED" 0 544 800 56 && fail "the panel after Load differs"
region_differs "$START" "$LOADED" $HERO_REGION || fail "the hero after Load stands where a new game starts"
note "the same map, hero and panel as when saved"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"
