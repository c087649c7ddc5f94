# The autosave of leaving play, from outside the real program: SIGTERM (a session ending, a
# `kill`) and SIGHUP (the terminal closed) each end the game cleanly, status 0, with
# autosave.txt naming the map played, and the player's three slots as they were.
source "$(dirname "$0")/lib.sh"

export E2E_SAVE_DIR=$E2E_WORK/save
mkdir -p "$E2E_SAVE_DIR"
IMG=$E2E_SOURCE/data/img
playing() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" picture "$1" "$IMG/interface.png" 0 544 0.8 >/dev/null; }
menu_shown() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" picture "$1" "$IMG/button_load_n.png" 290 330 0.9 >/dev/null; }

for slot in 1 2 3; do printf '100 100 0%d 3 75 440 5 200 200 5 ' "$slot" >"$E2E_SAVE_DIR/save0$slot.txt"; done
touch -d '2020-01-02 03:04:05' "$E2E_SAVE_DIR"/save0*.txt
slots_before=$(cd "$E2E_SAVE_DIR" && stat -c '%n %s %Y' save0*.txt && cat save0*.txt)

for signal in TERM HUP; do
  rm -f "$E2E_SAVE_DIR/autosave.txt"
  start_game
  move_to 700 590
  wait_for "menu_$signal" menu_shown  # Load is not greyed: the slots are there
  click_at 400 300
  close_intro_card
  wait_for "playing_$signal" playing
  note "playing; SIG$signal"
  kill -s "$signal" "$E2E_GAME_PID"
  wait_for_exit
  [ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after SIG$signal: $(cat "$E2E_WORK/game.log")"
  [ -f "$E2E_SAVE_DIR/autosave.txt" ] || fail "no autosave after SIG$signal: $(cat "$E2E_WORK/game.log")"
  code=$(awk '{print $3}' "$E2E_SAVE_DIR/autosave.txt")
  [ "$code" = 01 ] || fail "the autosave after SIG$signal names map '$code': $(cat "$E2E_SAVE_DIR/autosave.txt")"
  [ "$(cd "$E2E_SAVE_DIR" && stat -c '%n %s %Y' save0*.txt && cat save0*.txt)" = "$slots_before" ] ||
    fail "SIG$signal touched a player's slot"
  note "SIG$signal: status 0, autosave '$(cat "$E2E_SAVE_DIR/autosave.txt")', the slots untouched"
done
