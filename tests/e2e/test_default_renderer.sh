# The other end-to-end runs use SDL's software renderer to stay light; this one lets SDL pick
# its renderer (OpenGL on Mesa under Xvfb), so the path players on a desktop take is seen too:
# the menu, New game into the playing screen, a close with status 0.
source "$(dirname "$0")/lib.sh"

IMG=$E2E_SOURCE/data/img
match() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" "$@"; }
buttons_x=$((400 - $(identify -format '%w' "$IMG/button_hover.png") / 2))

menu_shown() { match picture "$1" "$IMG/button_ng_n.png" "$buttons_x" 280 0.97; }
playing_shown() {
  match picture "$1" "$IMG/interface.png" 0 544 0.80 &&
    match tiles "$1" "$E2E_SOURCE/data/map/map01.txt" "$IMG/texture" 0.90
}

E2E_RENDER_DRIVER= start_game
move_to 20 590
wait_for menu menu_shown
click_at $((buttons_x + 40)) 290
wait_for playing playing_shown
note "the playing screen is up with SDL's own choice of renderer"
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"
