# The window appears, titled Quendrath, at 800 x 600; closing it ends the game with status 0.
# How long the close takes is noted, not judged: that is the benchmarks' business.
source "$(dirname "$0")/lib.sh"

start_game
window_size
size=$E2E_WINDOW_SIZE
[ "$size" = 800x600 ] || fail "window is $size, not 800x600"
note "window $E2E_WINDOW is $size"
let_game_run
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"
note "closed, status 0, the process gone $E2E_EXIT_MS ms after the close"
