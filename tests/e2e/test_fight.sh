# A whole fight as a player has it: New game shows the HUD at full health on map 01; the hero
# walks to elf A and beats it (5 hit points lost), warps to map 02 and falls to elf B; the
# game-over picture shows, and Space starts again on map 01 with full health.
source "$(dirname "$0")/lib.sh"

readonly red="172 50 50"      # the life bar
readonly panel="238 195 154"  # the light plate under the labels

# dark_pixels FILE X Y W H: how many pixels of the region are dark (text).
dark_pixels() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 30% -format '%[fx:round((1-mean)*w*h)]' info:
}

# The region holds dark text on the light plate: enough dark pixels, plate colour around it.
label_on_plate() { # FILE X Y W H
  local count
  count=$(dark_pixels "$@")
  [ "$count" -ge 40 ] && near "$(pixel "$1" $(($2 - 2)) $(($3 - 2)))" "$panel"
}

readonly bar_back="69 40 60" # the life bar's frame where no bar covers it

# bar_reaches N FILE: the life bar is drawn as far as hit point N.
bar_reaches() { near "$(pixel "$2" $((18 + 10 * $1 - 5)) 582)" "$red" 20; }
# bar_below N FILE: fewer than N hit points shown; the frame must be seen there, so that an
# unreadable screenshot never passes for a shorter bar.
bar_below() { near "$(pixel "$2" $((18 + 10 * $1 - 5)) 582)" "$bar_back" 20; }

hud_at_full_health() {
  bar_reaches 10 "$1" && near "$(pixel "$1" 125 582)" "$panel" &&
    label_on_plate "$1" 18 554 90 20 && label_on_plate "$1" 678 554 100 20
}

# The game-over picture's title letters, opaque in the picture.
game_over_shown() { near "$(pixel "$1" 484 232)" "$red" 6 && near "$(pixel "$1" 150 208)" "217 87 99" 6; }
not_game_over() { ! game_over_shown "$1"; }

hp_region_differs_from_start() { region_differs "$start" "$1" 18 554 90 20; }
map_label_changed() { label_on_plate "$1" 678 554 100 20 && region_differs "$start" "$1" 678 554 100 20; }

start_game
# The New game button, centred under the logo.
menu_drawn() { ! near "$(pixel "$1" 400 302)" "0 0 0" 4; }
wait_for menu menu_drawn
click_at 400 302
close_intro_card
wait_for hud hud_at_full_health
start=$(shot start)
note "HUD at full health on map 01"

# Elf A stands at (75, 440); the hero walks to the cell right of it.
click_at 112 440
wait_for first_blow bar_below 10
hp_region_differs_from_start "$(shot first_blow_label)" || fail "the HP label did not change with the hit points"
note "the hit points fall"
# Elf A has 5 hit points: when the hero is down to 5, elf A is gone.
wait_for elf_a_beaten bar_below 6
bar_reaches 5 "$(shot after_elf_a)" || fail "the hero lost more than 5 hit points to elf A"
note "elf A beaten, the hero keeps 5 hit points"

# The portal of map 01 at column 21, row 9 leads to map 02; Space held warps once on arrival.
hold_key space
click_at 688 304
wait_for map_two map_label_changed
release_key space
note "on map 02"
# Elf B waits at (200, 200), out of reach of the portal: the hero goes to meet it.
click_at 240 216
wait_for fight_b bar_below 5
note "elf B strikes"

wait_for game_over game_over_shown
note "game over"
sleep 0.5
let_game_run
still=$(shot game_over_still)
game_over_shown "$still" || fail "the game-over picture went away without Space"

# A press as a player makes it, held for a few frames: a press and release delivered in one
# frame would leave Space up by the time the game-over step looks.
hold_key space
wait_for restarted hud_at_full_health
release_key space
restarted=$(shot restarted)
not_game_over "$restarted" || fail "the game-over picture is still on screen"
region_differs "$start" "$restarted" 18 554 90 20 && fail "the HP label differs from the start's"
region_differs "$start" "$restarted" 678 554 100 20 && fail "the map label differs from the start's"
note "restarted on map 01 with full hit points"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"

# The game recorded itself into the player's folder of replays. Played back with no window, and
# in one at full speed, it ends where the player left it: restarted on map 01 at full health,
# the same final state to the digest both ways.
shopt -s nullglob
replays=("$XDG_STATE_HOME"/quendrath/replays/replay-*.qreplay)
[ ${#replays[@]} = 1 ] || fail "not one replay in $XDG_STATE_HOME/quendrath/replays: ${replays[*]}"
[ "$(tail -n 1 "${replays[0]}" | cut -d ' ' -f 1)" = end ] || fail "the replay has no end line"
note "replay of $(du -b "${replays[0]}" | cut -f 1) bytes"
grep -qF "replay of this run, to send with this log: ${replays[0]}" "$XDG_STATE_HOME/quendrath/quendrath.log" ||
  fail "the run's log does not name its replay: $(cat "$XDG_STATE_HOME/quendrath/quendrath.log")"
headless=$(cd "$E2E_WORK/run" && "$E2E_BINARY" --replay "${replays[0]}" --headless --check) ||
  fail "the headless check failed"
grep -qx 'map 01' <<<"$headless" && grep -q '^hero 300 300 hp 10 ' <<<"$headless" && grep -qx 'mode playing' <<<"$headless" ||
  fail "the replay did not end restarted on map 01: $headless"
note "headless: $(grep digest <<<"$headless")"
windowed=$(cd "$E2E_WORK/run" && SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$E2E_BINARY" --replay "${replays[0]}" --replay-speed max --check) || fail "the check in the window failed"
[ "$windowed" = "$headless" ] || fail "played in the window the replay ended elsewhere: $windowed"
note "the same state in the window"
