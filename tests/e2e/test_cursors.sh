# The pointer a player sees, read back from the X server: the plain cursor over a free cell,
# the no-way cursor over a blocked cell, the attack cursor over the elf of map 01, and the plain
# one again once the pointer leaves them; each the picture under data/img with its hot spot at
# its top-left pixel.
source "$(dirname "$0")/lib.sh"

IMG=$E2E_SOURCE/data/img
CURSORS=("$IMG/cursor.png" "$IMG/cursor_attack.png" "$IMG/cursor_noway.png")

# wait_for_cursor PICTURE: until the shown pointer is PICTURE with its hot spot at (0, 0). The
# game sets the cursor once a frame, so it may take a few frames to follow the pointer.
wait_for_cursor() {
  local want="$1 hot 0 0" shown deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while :; do
    shown=$(/usr/bin/python3 "$E2E_SOURCE/tests/e2e/cursor_shown.py" "${CURSORS[@]}" || true)
    [ "$shown" = "$want" ] && return 0
    before "$deadline" || fail "the pointer shows '$shown', not '$want'"
    game_alive || fail "the game exited while waiting for the pointer $1"
    sleep 0.1
  done
}

playing_shown() {
  /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" picture "$1" "$IMG/interface.png" 0 544 0.80 >/dev/null
}

# Cells of map 01: (13, 9) is free, (0, 0) is wall; elf A stands at (75, 440), 32 x 48, over
# the free cell (2, 14), out of reach of the hero at its start.
free_x=$((13 * 32 + 16)) free_y=$((9 * 32 + 16))
blocked_x=16 blocked_y=16
elf_x=$((75 + 16)) elf_y=$((440 + 24))

start_game
click_at 400 300  # New game
close_intro_card
wait_for playing playing_shown

move_to "$free_x" "$free_y"
wait_for_cursor "$IMG/cursor.png"
note "over a free cell: cursor.png"
move_to "$blocked_x" "$blocked_y"
wait_for_cursor "$IMG/cursor_noway.png"
note "over a wall: cursor_noway.png"
move_to "$elf_x" "$elf_y"
wait_for_cursor "$IMG/cursor_attack.png"
note "over the elf: cursor_attack.png"
move_to "$free_x" "$free_y"
wait_for_cursor "$IMG/cursor.png"
note "back over the free cell: cursor.png"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
