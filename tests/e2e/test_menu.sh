# The main menu on screen: the logo and the three buttons where they belong, the backdrop
# scrolling, the highlight under the pointer; New game opens the playing screen; in a second
# run Exit ends the game with status 0.
source "$(dirname "$0")/lib.sh"

IMG=$E2E_SOURCE/data/img
match() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" "$@"; }
width_of() { identify -format '%w' "$1"; }

# Where the pictures go: the logo centred at y 20, every button at the highlight's left edge.
# No save is there yet, so Load shows greyed; closing the playing window writes the autosave,
# and the second run's Load is lit.
LOAD=$IMG/button_load_off.png
logo_x=$((400 - $(width_of "$IMG/logo.png") / 2))
buttons_x=$((400 - $(width_of "$IMG/button_hover.png") / 2))
new_game_y=280 load_y=330 exit_y=380
# A point inside a button's own picture.
button_point() { echo "$((buttons_x + 40)) $(($1 + 10))"; }

menu_shown() {
  match picture "$1" "$IMG/logo.png" "$logo_x" 20 0.97 &&
    match picture "$1" "$IMG/button_ng_n.png" "$buttons_x" "$new_game_y" 0.97 &&
    match picture "$1" "$LOAD" "$buttons_x" "$load_y" 0.97 &&
    match picture "$1" "$IMG/button_exit_n.png" "$buttons_x" "$exit_y" 0.97 &&
    match backdrop "$1" "$IMG/bg_menu.png" 430 0.97
}

backdrop_x() { match backdrop "$1" "$IMG/bg_menu.png" 430 0.97 | sed -n 's/^backdrop at x = \(-[0-9]*\):.*/\1/p'; }
FIRST_X=
backdrop_moved() {
  local x
  x=$(backdrop_x "$1")
  [ -n "$x" ] && [ "$x" != "$FIRST_X" ]
}

new_game_highlighted() {
  match hovered "$1" "$IMG/button_ng_n.png" "$IMG/button_hover.png" "$buttons_x" "$new_game_y" 0.97 &&
    match picture "$1" "$LOAD" "$buttons_x" "$load_y" 0.97
}

playing_shown() {
  # The HUD panel, with the life bar and the two labels drawn over parts of it.
  match picture "$1" "$IMG/interface.png" 0 544 0.80 &&
    match tiles "$1" "$E2E_SOURCE/data/map/map01.txt" "$IMG/texture" 0.90
}

note "first run: the menu, then New game"
start_game
move_to 20 590  # away from the buttons: the pointer starts in the middle of the screen
wait_for menu menu_shown
FIRST_X=$(backdrop_x "$E2E_SHOTS/menu.png" || true)
note "backdrop drawn at x = $FIRST_X"
wait_for menu-later backdrop_moved
note "backdrop then at x = $(backdrop_x "$E2E_SHOTS/menu-later.png")"

read -r x y <<<"$(button_point $new_game_y)"
move_to "$x" "$y"
wait_for hover new_game_highlighted
click_at "$x" "$y"
close_intro_card
wait_for playing playing_shown
note "the playing screen is up"
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the playing window"

note "second run: Exit"
[ -f "$E2E_WORK/run/data/save/autosave.txt" ] || fail "closing the playing window wrote no autosave"
LOAD=$IMG/button_load_n.png
start_game
move_to 20 590
wait_for menu-again menu_shown
read -r x y <<<"$(button_point $exit_y)"
click_at "$x" "$y"
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after Exit"
note "Exit ended the game with status 0"
