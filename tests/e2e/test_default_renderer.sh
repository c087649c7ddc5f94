# The other end-to-end runs ask SDL for its software renderer to stay light; this one lets the
# game pick its own path to the screen. Under Xvfb OpenGL is Mesa's llvmpipe, which draws on the
# CPU (and a machine without a GPU device is told without asking OpenGL), so the game must take
# the software path by itself and say why; then the GPU path, asked
# for by name, is seen working too, as on a desktop with a GPU: the menu, New game into the
# playing screen, a close with status 0, on each path.
source "$(dirname "$0")/lib.sh"

IMG=$E2E_SOURCE/data/img
match() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" "$@"; }
buttons_x=$((400 - $(identify -format '%w' "$IMG/button_hover.png") / 2))

menu_shown() { match picture "$1" "$IMG/button_ng_n.png" "$buttons_x" 280 0.97; }
playing_shown() {
  match picture "$1" "$IMG/interface.png" 0 544 0.80 &&
    match tiles "$1" "$E2E_SOURCE/data/map/map01.txt" "$IMG/texture" 0.90
}

play_a_little() {
  start_game
  move_to 20 590
  wait_for menu menu_shown
  click_at $((buttons_x + 40)) 290
  close_intro_card
  wait_for playing playing_shown
  close_window
  wait_for_exit
  [ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"
}

E2E_RENDER_DRIVER= E2E_GAME_ARGS=--verbose play_a_little
grep -Eq '^quendrath: renderer: software, software path \((OpenGL is llvmpipe|no GPU device)' "$E2E_WORK/game.log" ||
  fail "the game did not take the software path by itself: $(cat "$E2E_WORK/game.log")"
note "the game's own pick: $(grep '^quendrath: renderer' "$E2E_WORK/game.log")"

E2E_RENDER_DRIVER= E2E_GAME_ARGS="--verbose --renderer gpu" play_a_little
grep -q '^quendrath: renderer: opengl, GPU path' "$E2E_WORK/game.log" ||
  fail "--renderer gpu did not draw with OpenGL: $(cat "$E2E_WORK/game.log")"
note "asked for the GPU: $(grep '^quendrath: renderer' "$E2E_WORK/game.log")"
