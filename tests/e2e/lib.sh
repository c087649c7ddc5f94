# Shared by the end-to-end tests: the real program under Xvfb, driven with xdotool and seen
# through ImageMagick screenshots. Source it from a test_*.sh script, which CTest runs as
#   bash tests/e2e/test_x.sh path/to/quendrath
# Every wait polls against a deadline instead of sleeping a fixed time.
set -euo pipefail

E2E_BINARY=$(realpath "${1:?usage: $0 path/to/quendrath}")
E2E_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WORK=$(mktemp -d /tmp/quendrath-e2e.XXXXXX)
E2E_SHOTS=${E2E_SHOTS:-$E2E_WORK/shots}
mkdir -p "$E2E_SHOTS"
# The game reads and writes its settings here, never in the player's own folder.
export XDG_CONFIG_HOME=$E2E_WORK/config
# Caches too (Mesa's compiled shaders among them) start empty in every run, as on a fresh
# machine: the first run of the test command is then no different from any other.
export XDG_CACHE_HOME=$E2E_WORK/cache
# And the log of each run, and the replays every run records.
export XDG_STATE_HOME=$E2E_WORK/state
# The game speaks the system's language on a first run; the screenshots are of the Russian one.
export LANGUAGE=ru
E2E_XVFB_PID=
E2E_GAME_PID=
E2E_STATUS=

# Ends a process of the test's own and waits for it, so that nothing of one test still runs
# (or holds a display) when the next begins; one that ignores the request is killed.
stop_process() {
  local pid=$1 waited
  kill "$pid" 2>/dev/null || return 0
  for waited in $(seq 100); do
    [ "$(awk '/^State:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo gone)" = Z ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
E2E_WM_PID=
e2e_cleanup() {
  [ -n "$E2E_GAME_PID" ] && stop_process "$E2E_GAME_PID"
  [ -n "$E2E_WM_PID" ] && stop_process "$E2E_WM_PID"
  [ -n "$E2E_XVFB_PID" ] && stop_process "$E2E_XVFB_PID"
  if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; else echo "kept $E2E_WORK"; fi
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Milliseconds on the wall clock. Deadlines use it rather than bash's SECONDS, which counts
# whole seconds: a one-second deadline taken from SECONDS can pass within milliseconds.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
deadline_in() { echo $(($(now_ms) + $1 * 1000)); }
before() { [ "$(now_ms)" -lt "$1" ]; }
E2E_STARTED_MS=$(now_ms)
# A line of the log, with the seconds since the test began: a slow step shows where it was.
note() {
  local ms=$(($(now_ms) - E2E_STARTED_MS))
  printf -- '-- %d.%03d s: %s\n' $((ms / 1000)) $((ms % 1000)) "$*"
}

# How long any one wait may last before the test calls it a hang. A wait ends as soon as what
# it waits for is there, so this costs nothing when all goes well; it is long so that a cold
# first run, a loaded machine or two cores never miss it (how fast the game is belongs in the
# benchmarks, not here). Nothing the tests wait for takes more than a few seconds when idle.
E2E_HANG_SECONDS=${E2E_HANG_SECONDS:-180}

# A private X server. Xvfb picks a free display itself and names it on a pipe (-displayfd):
# picking a number by the lock files raced with other runs starting at the same time, and a
# test could end up on another run's server, among its windows.
#
# -noreset: by default an X server resets itself whenever its last client disconnects, and a
# client that connects during the reset is turned away. The check that the server answers
# (xdpyinfo) is such a last client, so the game or openbox started right after it could meet
# the reset: three times in full runs of the test command one failed with "display :0 does not
# open" or "Failed to open the display", while the same tests passed when run again. On a
# loaded core 19 of 160 connections made that way failed, none with -noreset.
start_xvfb() {
  local deadline display=
  : >"$E2E_WORK/display"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-800x600x24}" -nolisten tcp -noreset 3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  # The number comes with a newline once the server takes connections.
  until [ "$(tail -c 1 "$E2E_WORK/display" | od -An -c | tr -d ' ')" = '\n' ]; do
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
    before "$deadline" || fail "Xvfb named no display within $E2E_HANG_SECONDS s"
    sleep 0.05
  done
  display=$(head -n 1 "$E2E_WORK/display")
  export DISPLAY=":$display"
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$E2E_WORK/xvfb.log")"
}

# A window manager (openbox) on the test's own X server, for tests that need windows managed.
start_window_manager() {
  openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  local deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    before "$deadline" || fail "openbox did not start: $(cat "$E2E_WORK/openbox.log")"
    sleep 0.1
  done
}

# A working directory with a data/ tree: links to the real content and a save folder of the
# test's own (or the one named by E2E_SAVE_DIR, so two runs can share a save).
make_data_tree() {
  local root=$E2E_WORK/run
  mkdir -p "$root/data"
  local folder
  for folder in img ttf audio map; do ln -sfn "$E2E_SOURCE/data/$folder" "$root/data/$folder"; done
  if [ -n "${E2E_SAVE_DIR:-}" ]; then ln -sfn "$E2E_SAVE_DIR" "$root/data/save"; else mkdir -p "$root/data/save"; fi
  echo "$root"
}

# Starts the game in the data tree; SDL_RENDER_DRIVER defaults to software, which keeps runs
# light on the CPU and exercises the loop's own pacing (set E2E_RENDER_DRIVER= for the game's own
# pick). E2E_GAME_ARGS are the game's arguments.
# The sound goes nowhere, unless E2E_AUDIO_FILE names a file for SDL's disk driver to write
# what the game plays into, as it plays.
start_game() {
  [ -n "$E2E_XVFB_PID" ] || start_xvfb
  local root
  root=$(make_data_tree)
  (
    cd "$root"
    if [ -n "${E2E_RENDER_DRIVER-software}" ]; then export SDL_RENDER_DRIVER=${E2E_RENDER_DRIVER-software}; fi
    if [ -n "${E2E_AUDIO_FILE:-}" ]; then
      export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_AUDIO_FILE
    else
      export SDL_AUDIODRIVER=dummy
    fi
    # shellcheck disable=SC2086  # E2E_GAME_ARGS is words: "--verbose --renderer gpu"
    exec "$E2E_BINARY" ${E2E_GAME_ARGS:-}
  ) >"$E2E_WORK/game.log" 2>&1 &
  E2E_GAME_PID=$!
  E2E_STATUS=
  wait_for_window
}

# The game's own window: shown, titled Quendrath and owned by the game's process. The title
# alone could match a window of another program, and SDL makes windows of its own for a while
# at start-up (a hidden one to try OpenGL, and the renderer may replace the first window).
E2E_WINDOW=
find_window() {
  xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" --name '^Quendrath$' 2>/dev/null | head -n 1 || true
}
window_exists() { [ -n "$E2E_WINDOW" ] && xwininfo -id "$E2E_WINDOW" >/dev/null 2>&1; }
wait_for_window() {
  local deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while before "$deadline"; do
    E2E_WINDOW=$(find_window)
    window_exists && return 0
    game_alive || fail "the game exited before its window appeared: $(cat "$E2E_WORK/game.log")"
    sleep 0.1
  done
  fail "no window of the game titled Quendrath within $E2E_HANG_SECONDS s"
}

# on_window COMMAND...: runs COMMAND (a function that reads E2E_WINDOW); should the window
# have gone meanwhile, the game's window is looked up again and COMMAND retried.
on_window() {
  local deadline
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  until "$@" 2>"$E2E_WORK/on_window.err"; do
    window_exists && fail "$*: $(cat "$E2E_WORK/on_window.err")"
    before "$deadline" || fail "$*: the window is gone"
    note "window $E2E_WINDOW is gone; looking again" >&2  # not into what COMMAND prints
    wait_for_window
  done
}

# window_size: the window's size as WxH into E2E_WINDOW_SIZE (set here, not printed, so that a
# window looked up again stays looked up).
E2E_WINDOW_SIZE=
window_size_now() {
  local info
  info=$(xwininfo -id "$E2E_WINDOW") || return 1
  E2E_WINDOW_SIZE=$(awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}' <<<"$info")
}
window_size() { on_window window_size_now; }

game_alive() {
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$E2E_GAME_PID/status" 2>/dev/null || true)
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# Waits for the game to end by itself and records its exit status in E2E_STATUS. How long the
# exit took is E2E_EXIT_MS, for the log only.
E2E_EXIT_MS=
wait_for_exit() {
  local started deadline
  started=$(now_ms)
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while game_alive; do
    before "$deadline" || fail "the game still runs after $E2E_HANG_SECONDS s"
    sleep 0.02
  done
  set +e
  wait "$E2E_GAME_PID"
  E2E_STATUS=$?
  set -e
  E2E_EXIT_MS=$(($(now_ms) - started))
  E2E_GAME_PID=
}

# The game reads input once a frame, all events at once, so a press whose release comes in
# the same frame is no press at all (as the game intends). However slowly the game runs, an
# input must last until the game has run on: its main thread blocks at least once a frame (in
# the present, in the pacing wait), so enough of its voluntary context switches and a tenth of
# a second between two inputs mean that frames read the first apart from the second.
main_thread_switches() {
  awk '/^voluntary_ctxt_switches:/ {print $2}' "/proc/$E2E_GAME_PID/task/$E2E_GAME_PID/status" 2>/dev/null || true
}
let_game_run() {
  local from now deadline
  from=$(main_thread_switches)
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  sleep 0.1
  while game_alive; do
    now=$(main_thread_switches)
    [ -n "$from" ] && [ -n "$now" ] && [ $((now - from)) -ge 30 ] && return 0
    before "$deadline" || fail "the game has not run on for $E2E_HANG_SECONDS s"
    sleep 0.02
  done
  return 0  # the input ended the game (Exit)
}

# Input, as a player gives it. Coordinates are window pixels; with no window manager the
# window sits at the screen's origin, but the position is asked for anyway.
move_now() { xdotool mousemove --window "$E2E_WINDOW" "$1" "$2"; }
move_to() { on_window move_now "$@"; }
click_at() { move_to "$1" "$2"; let_game_run; xdotool mousedown 1; let_game_run; xdotool mouseup 1; }
key_now() { xdotool "$1" --window "$E2E_WINDOW" "$2"; }
press_key() { on_window key_now key "$1"; }
hold_key() { on_window key_now keydown "$1"; let_game_run; }
release_key() { on_window key_now keyup "$1"; }
close_now() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/close_window.py" "$E2E_WINDOW"; }
close_window() { on_window close_now; }

# shot NAME: a screenshot of the window into $E2E_SHOTS/NAME.png; prints the path.
shot() {
  local file=$E2E_SHOTS/$1.png
  import -window "$E2E_WINDOW" "$file" 2>/dev/null || import -window root -crop 800x600+0+0 "$file"
  echo "$file"
}

# pixel FILE X Y: "r g b" of one pixel.
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# near "r g b" "r g b" [tolerance]: whether two colours are within the tolerance on each channel.
near() {
  local -a a=($1) b=($2)
  local tolerance=${3:-12} i
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ ${d#-} -le "$tolerance" ] || return 1
  done
}

# region_differs FILE1 FILE2 X Y W H: whether the region changed between two screenshots.
region_differs() {
  local difference
  difference=$(compare -metric AE -crop "$5x$6+$3+$4" "$1" "$2" null: 2>&1 || true)
  [ "${difference%% *}" != 0 ]
}

# wait_for NAME COMMAND...: takes screenshots until COMMAND (given the screenshot's path as its
# last argument) succeeds; the last screenshot stays as NAME.png.
wait_for() {
  local name=$1
  shift
  local deadline file
  deadline=$(deadline_in "$E2E_HANG_SECONDS")
  while :; do
    file=$(shot "$name")
    if "$@" "$file"; then return 0; fi
    before "$deadline" || fail "waited $E2E_HANG_SECONDS s for: $* (last screenshot $file)"
    game_alive || fail "the game exited while waiting for: $*"
    sleep 0.2
  done
}

# intro_card_shown FILE: whether New game's intro card lies over the map: a strip of its
# parchment between its last line and its hint, where the first map is grass, light in every
# pixel. Read from a window at the game's own size, or scaled E2E_SCALE times (1 by default)
# and E2E_LEFT pixels from the window's left edge (0 by default), as full screen shows it.
intro_card_shown() {
  /usr/bin/python3 - "$1" "${E2E_SCALE:-1}" "${E2E_LEFT:-0}" <<'PY'
import sys
from PIL import Image
screen = Image.open(sys.argv[1]).convert("RGB")
scale, left = float(sys.argv[2]), int(sys.argv[3])
points = [(left + int(x * scale), int(y * scale)) for x in range(380, 420, 4) for y in range(366, 398, 4)]
sys.exit(0 if all(sum(screen.getpixel(p)) >= 450 for p in points) else 1)
PY
}
intro_card_gone() { ! intro_card_shown "$1"; }

# close_intro_card: after New game, waits for its intro card, closes it with a key of no action
# (which does nothing else) and waits until the map shows again.
close_intro_card() {
  wait_for intro_card intro_card_shown
  press_key z
  wait_for intro_closed intro_card_gone
}
