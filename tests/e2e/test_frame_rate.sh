# The game runs 60 frames a second of wall time, told from the main menu's clear colour (a
# frame counter on screen): once with the software renderer, whose present SDL holds for 16 ms
# with its stand-in for vertical sync, and once with SDL's own choice of renderer.
source "$(dirname "$0")/lib.sh"

measure() {
  local rate
  start_game
  move_to 20 590
  # The pacer needs its first second to tell SDL's stand-in for vertical sync from the real one.
  sleep 2
  rate=$(/usr/bin/python3 "$E2E_SOURCE/tests/e2e/frame_clock.py" "$E2E_WINDOW" 4) || fail "$rate"
  note "$1: $rate"
  local fps=${rate%% *}
  # Never above 61.5: nothing makes a paced game faster, and SDL's stand-in for vertical sync
  # alone would give 62.5. Below 60 the bound is loose: on a busy machine frames come late and
  # the pacer does not make up the ones it lost (48 measured with 30 jobs running on 16 cores),
  # and the samples cannot tell to the frame when the X server showed one. 40 still catches a
  # clock that waits on top of a display that already waited (30).
  awk -v f="$fps" 'BEGIN { exit !(f >= 40 && f <= 61.5) }' || fail "$1 runs at $fps frames a second, not 60"
  close_window
  wait_for_exit 2
}

measure "software renderer"
E2E_RENDER_DRIVER= measure "SDL's own renderer"
