# The window appears, titled Quendrath, at 800 x 600; closing it ends the game with status 0
# within a second.
source "$(dirname "$0")/lib.sh"

start_game
size=$(window_size)
[ "$size" = 800x600 ] || fail "window is $size, not 800x600"
note "window $E2E_WINDOW is $size"
sleep 0.5
closed_at=$(now_ms)
close_window
wait_for_exit 1
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"
note "closed, status 0, $(($(now_ms) - closed_at)) ms after the close"
