# Desktop full screen under a window manager (SDL asks the window manager for it; on a bare X
# server the window would stay 800 x 600). On a 1600 x 1200 screen F11 fills it with the picture
# at exactly twice its size, and the scaled New game button starts the game. On 1920 x 1080
# Alt+Enter gives a 1440 x 1080 picture between black bars, and a click on a scaled cell walks
# the hero to that cell.
source "$(dirname "$0")/lib.sh"

IMG=$E2E_SOURCE/data/img
scaled() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/scaled_screen.py" "$@"; }
match() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" "$@"; }
PICTURE=$E2E_WORK/picture.png  # the game's picture as read back from the last screenshot

logo_x=$((400 - $(identify -format '%w' "$IMG/logo.png") / 2))
# A point inside New game's own picture, in game pixels.
new_game_x=$((400 - $(identify -format '%w' "$IMG/button_hover.png") / 2 + 40))
new_game_y=290

stop_screen() {
  stop_process "$E2E_WM_PID"
  stop_process "$E2E_XVFB_PID"
  E2E_WM_PID= E2E_XVFB_PID=
}

wait_for_size() {
  local deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while window_size; [ "$E2E_WINDOW_SIZE" != "$1" ]; do
    before "$deadline" || fail "the window is $E2E_WINDOW_SIZE, not $1"
    sleep 0.1
  done
}
# In full screen the window is the screen: its coordinates and screenshots are the screen's.
# The picture read back at twice its size, or from between the bars.
doubled() { scaled blocks "$1" 2 "$PICTURE" >/dev/null; }
between_bars() { scaled bars "$1" 240 0 1440 1080 "$PICTURE" >/dev/null; }
menu_doubled() { doubled "$1" && match picture "$PICTURE" "$IMG/logo.png" "$logo_x" 20 0.97 >/dev/null; }
playing_doubled() { doubled "$1" && match picture "$PICTURE" "$IMG/interface.png" 0 544 0.80 >/dev/null; }
menu_wide() { between_bars "$1" && match picture "$PICTURE" "$IMG/logo.png" "$logo_x" 20 0.75 >/dev/null; }
playing_wide() { between_bars "$1" && match picture "$PICTURE" "$IMG/interface.png" 0 544 0.70 >/dev/null; }
# The hero's idle picture with its corner at (X, Y) of the game's picture.
# Sharp scaling softens the edges of a small picture: 0.57 where the hero stands, about 0.2 a
# few pixels off.
hero_wide() {
  between_bars "$3" && match picture "$PICTURE" "$IMG/player_anim/down/player_down_1.png" "$1" "$2" 0.50 >/dev/null
}

run_on() {
  E2E_SCREEN=$1x24 start_xvfb
  start_window_manager
  start_game
  wait_for_size 800x600
  # The keys go in as the keyboard's own (XTEST) to the focused window, so that Alt is held.
  xdotool windowactivate --sync "$E2E_WINDOW"
}

note "1600 x 1200, F11"
run_on 1600x1200
xdotool key F11
wait_for_size 1600x1200
wait_for menu-doubled menu_doubled
note "$E2E_WINDOW_SIZE: $(scaled blocks "$E2E_SHOTS/menu-doubled.png" 2 "$PICTURE")"
click_at $((new_game_x * 2)) $((new_game_y * 2))
E2E_SCALE=2 close_intro_card
wait_for playing-doubled playing_doubled
note "the doubled New game button started the game"
close_window
wait_for_exit 2
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
stop_screen

note "1920 x 1080, Alt+Enter"
# F11 kept full screen in the settings; this run starts in the window again.
grep -qx 'fullscreen = true' "$XDG_CONFIG_HOME/quendrath/settings.ini" || fail "F11 was not kept in the settings"
rm "$XDG_CONFIG_HOME/quendrath/settings.ini"
run_on 1920x1080
xdotool key alt+Return
wait_for_size 1920x1080
wait_for menu-wide menu_wide
note "$E2E_WINDOW_SIZE: $(scaled bars "$E2E_SHOTS/menu-wide.png" 240 0 1440 1080 "$PICTURE")"
# 1.8 screen pixels a game pixel; the points are moved half a game pixel in, off the edges.
click_at $((240 + new_game_x * 9 / 5 + 1)) $((new_game_y * 9 / 5 + 1))
E2E_SCALE=1.8 E2E_LEFT=240 close_intro_card
wait_for playing-wide playing_wide
note "the scaled New game button started the game"
click_at $((240 + (13 * 32 + 16) * 9 / 5 + 1)) $(((9 * 32 + 16) * 9 / 5 + 1))
wait_for arrived-wide hero_wide $((13 * 32)) $((9 * 32 - 8))
note "a click on the scaled cell (13, 9) walked the hero there"
close_window
wait_for_exit 2
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
