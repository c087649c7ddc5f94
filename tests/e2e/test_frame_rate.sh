# The game runs 60 frames a second of wall time, told from the main menu's clear colour (a
# frame counter on screen): once with the software renderer, whose present SDL holds for 16 ms
# with its stand-in for vertical sync, and once with SDL's own choice of renderer.
source "$(dirname "$0")/lib.sh"

# Milliseconds that the main threads of the game and of the X server spent ready to run but
# waiting for a processor (the scheduler's run-queue delay).
held_back_ms() {
  local total=0 pid waited
  for pid in "$E2E_GAME_PID" "$E2E_XVFB_PID"; do
    read -r _ waited _ <"/proc/$pid/task/$pid/schedstat"
    total=$((total + waited))
  done
  echo $((total / 1000000))
}

measure() {
  local rate held_from held started
  start_game
  move_to 20 590
  # The pacer needs its first second to tell SDL's stand-in for vertical sync from the real one.
  sleep 2
  held_from=$(held_back_ms)
  started=$(now_ms)
  rate=$(/usr/bin/python3 "$E2E_SOURCE/tests/e2e/frame_clock.py" "$E2E_WINDOW" 4) || fail "$rate"
  held=$(($(held_back_ms) - held_from))
  note "$1: $rate; the game and the X server waited $held ms of $(($(now_ms) - started)) for a processor"
  local fps=${rate%% *}
  # Never above 61.5: nothing makes a paced game faster, and SDL's stand-in for vertical sync
  # alone would give 62.5. Below 60 the bound is loose: on a busy machine frames come late and
  # the pacer does not make up the ones it lost (48 measured with 30 jobs running on 16 cores),
  # and the samples cannot tell to the frame when the X server showed one. 40 still catches a
  # clock that waits on top of a display that already waited (30).
  awk -v f="$fps" 'BEGIN { exit !(f <= 61.5) }' || fail "$1 runs at $fps frames a second, more than 60"
  # The floor is judged only when the machine let the game run: with the two threads kept
  # waiting for a processor more than a tenth of the time (a loaded machine, two cores), frames
  # are late however right the pacer is, and how fast the game can be belongs in the benchmarks.
  if [ $((held * 10)) -gt $(($(now_ms) - started)) ]; then
    note "$1: the machine held the game back; the floor of 40 is not judged"
  else
    awk -v f="$fps" 'BEGIN { exit !(f >= 40) }' || fail "$1 runs at $fps frames a second, not 60"
  fi
  close_window
  wait_for_exit
}

measure "software renderer"
E2E_RENDER_DRIVER= measure "SDL's own renderer"
