# The Windows zip as a player has it, under Wine in Xvfb: unpacked, its quendrath.exe shows
# the menu, New game starts play, Esc and Save write the slot into the player's folder
# (%APPDATA%\Quendrath\, under a user folder whose name is not ASCII) with the bytes the Linux
# game writes, Exit writes the autosave beside it, nothing is written beside the program, and a
# second run loads the slot.
#   bash tests/windows/test_zip.sh build-windows/quendrath-<version>-windows-x86_64.zip
# tools/windows.sh runs it with WINEPREFIX and USER set to its prefix and user.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/save_screens.sh"
: "${WINEPREFIX:?the Wine prefix to run in}"
PROGRAM=$E2E_WORK/program
APPDATA_FOLDER=$WINEPREFIX/drive_c/users/$USER/AppData/Roaming
[ -d "$APPDATA_FOLDER" ] || fail "no %APPDATA% folder at $APPDATA_FOLDER"
PLAYER_FOLDER=$APPDATA_FOLDER/Quendrath
rm -rf "$PLAYER_FOLDER"

mkdir -p "$PROGRAM"
unzip -q "$E2E_BINARY" -d "$PROGRAM"
PROGRAM=$(echo "$PROGRAM"/quendrath-*-windows-x86_64)
[ -f "$PROGRAM/quendrath.exe" ] || fail "no quendrath.exe in the zip"
listing() { (cd "$PROGRAM" && find . -printf '%p %s %T@\n' | sort); }
listing >"$E2E_WORK/before.txt"

# A desktop as Windows has one: a window manager gives each new window the focus and a frame.
# The screen is larger than the window, which keeps the frame on the screen.
export E2E_SCREEN=1024x768x24

# The game is the Windows program under Wine; its window is the only one on this server.
# start_game [FOLDER]: started in its own folder, as a double-click does, or in FOLDER, as a
# shortcut without a working folder or a prompt elsewhere does.
start_game() {
  if [ -z "$E2E_XVFB_PID" ]; then
    start_xvfb
    start_window_manager
  fi
  (
    cd "${1:-$PROGRAM}"
    export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
    # The screenshots are of the Russian game, whatever the locale of the machine.
    exec wine "$PROGRAM/quendrath.exe" --lang ru
  ) >"$E2E_WORK/game.log" 2>&1 &
  E2E_GAME_PID=$!
  E2E_STATUS=
  wait_for_window
}
find_window() { xdotool search --all --onlyvisible --name '^Quendrath$' 2>/dev/null | head -n 1 || true; }

start_game
note "window shown"
move_to 700 590
wait_for menu menu_shown
note "menu shown"
click_at 400 300
close_intro_card
wait_for start playing
note "playing, the intro card closed"

move_to 700 590
press_key Escape
wait_for paused paused
note "paused"
click_at 400 270
click_at 400 190  # slot 1, the first row of Save's list
wait_for saved not_paused
[ -f "$PLAYER_FOLDER/save01.txt" ] || fail "no save01.txt in $PLAYER_FOLDER after Save: $(cat "$E2E_WORK/game.log")"
# The bytes the Linux game writes for a new game saved at once (tests/save/save_game_test.cpp).
printf '%s' "300 300 01 10 75 440 5 200 200 5 " | cmp -s - "$PLAYER_FOLDER/save01.txt" ||
  fail "the slot holds '$(od -c "$PLAYER_FOLDER/save01.txt")'"
# Beside the slot, the run's log and the folder of replays every run records into.
[ "$(ls -A "$PLAYER_FOLDER" | tr '\n' ' ')" = "quendrath.log replays save01.txt " ] ||
  fail "the player's folder holds: $(ls -A "$PLAYER_FOLDER")"
# The log a player sends with a report: the start-up facts, with the folders in full.
LOG=$PLAYER_FOLDER/quendrath.log
for fact in "Quendrath $(basename "$PROGRAM" | sed 's/^quendrath-\([0-9.]*\)-.*/\1/'), started" "platform: Windows" \
  "renderer: software" "audio driver: dummy" "save folder: C:\\users\\$USER\\AppData\\Roaming\\Quendrath" \
  "log: C:\\users\\$USER\\AppData\\Roaming\\Quendrath\\quendrath.log"; do
  grep -qiF "$fact" "$LOG" || fail "the log lacks '$fact': $(cat "$LOG")"
done
grep -qiF "replay of this run, to send with this log: C:\\users\\$USER\\AppData\\Roaming\\Quendrath\\replays\\replay-" "$LOG" ||
  fail "the log does not name the run's replay: $(cat "$LOG")"
note "the log holds the start-up facts and names the replay"
note "saved in the player's folder: '$(cat "$PLAYER_FOLDER/save01.txt")'"

move_to 700 590
press_key Escape
wait_for paused_again paused
click_at 400 322
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after Exit: $(cat "$E2E_WORK/game.log")"
cmp -s "$PLAYER_FOLDER/save01.txt" "$PLAYER_FOLDER/autosave.txt" ||
  fail "the autosave of Exit holds '$(cat "$PLAYER_FOLDER/autosave.txt" 2>&1)'"
note "Exit ended the game with status 0 and wrote the autosave beside the slot"
# Exit ends the game on the press, so Wine never sees the button go up and would take it as
# still held in the next run; that run begins, as a player's would, with Wine started anew.
wineserver -w

# Started from another folder, it finds data\ beside itself.
LOAD=$IMG/button_load_n.png
start_game "$E2E_WORK"
move_to 700 590
wait_for menu_again menu_shown
click_at 400 352
click_at 400 255  # slot 1, under the autosave in Load's list
wait_for loaded playing
note "the second run, started from another folder, loaded the save"
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window"

listing >"$E2E_WORK/after.txt"
cmp -s "$E2E_WORK/before.txt" "$E2E_WORK/after.txt" ||
  fail "the program's folder changed: $(diff "$E2E_WORK/before.txt" "$E2E_WORK/after.txt" | head -n 10)"
note "nothing written beside the program"
grep -qF "Quendrath" "$PLAYER_FOLDER/quendrath-previous.log" || fail "the first run's log is not kept"

# With no data\ beside it, it says why in a message box (read here from the log: the box's
# text is drawn, not written anywhere) and ends when it is closed.
mv "$PROGRAM/data" "$PROGRAM/data.away"
start_game "$E2E_WORK"
shot no-data >/dev/null
note "a window titled Quendrath: the message box"
# Return closes the box and the game ends at once: xdotool may then find the window gone before
# it returns, which is the box doing its job, not a fault. A box that Return does not close
# still fails below, in wait_for_exit.
key_now key Return 2>/dev/null || true
wait_for_exit
mv "$PROGRAM/data.away" "$PROGRAM/data"
[ "$E2E_STATUS" = 1 ] || fail "exit status $E2E_STATUS without data: $(cat "$E2E_WORK/game.log")"
grep -qF 'cannot start: no data\ folder beside quendrath.exe in ' "$LOG" ||
  fail "the log does not say why it cannot start: $(cat "$LOG")"
grep -qF 'quendrath: no data\ folder beside quendrath.exe in ' "$E2E_WORK/game.log" ||
  fail "standard error does not say why it cannot start: $(cat "$E2E_WORK/game.log")"
note "without data\\ it said why, in a box and in the log, and ended with status 1"

# Each run recorded itself into the player's folder. The second, played back by the Windows
# program with no window, ends where the player left it: the loaded save, on map 01.
shopt -s nullglob
replays=("$PLAYER_FOLDER"/replays/replay-*.qreplay)
[ ${#replays[@]} = 2 ] || fail "not two replays in $PLAYER_FOLDER/replays: $(ls -A "$PLAYER_FOLDER/replays" 2>&1)"
checked=$(cd "$PROGRAM" && SDL_AUDIODRIVER=dummy wine quendrath.exe --replay "$(winepath -w "${replays[1]}")" \
  --headless --check 2>"$E2E_WORK/check.log" | tr -d '\r') || fail "the headless check failed: $(cat "$E2E_WORK/check.log")"
grep -qx 'mode playing' <<<"$checked" && grep -qx 'map 01' <<<"$checked" &&
  grep -q '^save 300 300 01 10 75 440 5 200 200 5 $' <<<"$checked" ||
  fail "the second run's replay did not end in the loaded game: $checked"
note "the second run's replay, checked headless: $(grep digest <<<"$checked")"

# The whole game on Normal, recorded on Linux (tests/replay/), played by the Windows program:
# the same ending, in the very state the recording ended in.
whole=$(cd "$PROGRAM" && SDL_AUDIODRIVER=dummy wine quendrath.exe \
  --replay "$(winepath -w "$E2E_SOURCE/tests/replay/whole_game_normal.qreplay")" --headless --check \
  2>"$E2E_WORK/whole.log" | tr -d '\r') || fail "the whole game's check failed: $(cat "$E2E_WORK/whole.log")"
[ "$whole" = "$(cat "$E2E_SOURCE/tests/replay/whole_game_normal.state")" ] ||
  fail "under Wine the whole game ended elsewhere: $whole"
note "the whole game's replay, under Wine: at the ending, $(grep digest <<<"$whole")"
if grep -v '^$' "$E2E_WORK/game.log" >/dev/null; then
  note "the game said: $(head -c 2000 "$E2E_WORK/game.log")"
fi
echo "windows zip: passed"
