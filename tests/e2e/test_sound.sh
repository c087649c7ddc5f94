# What a player hears: SDL's disk audio driver writes everything the game plays to a file as
# it plays it. The menu plays the music; the press on New game plays the click, and the music
# fades out over 1.5 s into silence, after which the first map's ambience fades in. The file is
# judged by sound_check.py.
source "$(dirname "$0")/lib.sh"

export E2E_AUDIO_FILE=$E2E_WORK/sound.raw
IMG=$E2E_SOURCE/data/img
AUDIO=$E2E_SOURCE/data/audio
readonly bytes_per_second=$((44100 * 2 * 2))

heard_bytes() { stat -c %s "$E2E_AUDIO_FILE" 2>/dev/null || echo 0; }
# hear_until BYTES: until the file holds that much sound; the driver writes in real time.
hear_until() {
  local deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while [ "$(heard_bytes)" -lt "$1" ]; do
    before "$deadline" || fail "the sound file holds $(heard_bytes) bytes after $E2E_HANG_SECONDS s, not $1"
    game_alive || fail "the game exited while playing"
    sleep 0.1
  done
}

menu_shown() {  # New game highlighted under the pointer
  /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" hovered "$1" "$IMG/button_ng_n.png" "$IMG/button_hover.png" 290 280 0.97 >/dev/null
}

start_game
move_to 420 300  # on New game, resting there before the press
wait_for menu menu_shown
hear_until $((3 * bytes_per_second))
let_game_run
press_from=$(heard_bytes)
xdotool mousedown 1
let_game_run
press_to=$(heard_bytes)
xdotool mouseup 1
note "pressed New game between $press_from and $press_to bytes of sound"
hear_until $((press_to + 6 * bytes_per_second))
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"

/usr/bin/python3 "$E2E_SOURCE/tests/e2e/sound_check.py" "$E2E_AUDIO_FILE" "$AUDIO/Sorvaline.ogg" \
  "$AUDIO/sfx_button.wav" "$AUDIO/ambience_village.ogg" "$press_from" "$press_to" || fail "the sound is not what a player should hear"
