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
E2E_XVFB_PID=
E2E_GAME_PID=
E2E_STATUS=

e2e_cleanup() {
  [ -n "$E2E_GAME_PID" ] && kill "$E2E_GAME_PID" 2>/dev/null || true
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
  if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; else echo "kept $E2E_WORK"; fi
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Milliseconds on the wall clock. Deadlines use it rather than bash's SECONDS, which counts
# whole seconds: a one-second deadline taken from SECONDS can pass within milliseconds.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
deadline_in() { echo $(($(now_ms) + $1 * 1000)); }
before() { [ "$(now_ms)" -lt "$1" ]; }
note() { echo "-- $*"; }

# A private X server on a free display.
start_xvfb() {
  local display
  for display in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$display" ] && [ ! -e "/tmp/.X$display-lock" ]; then
      Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
      E2E_XVFB_PID=$!
      export DISPLAY=":$display"
      local deadline
      deadline=$(deadline_in 10)
      while before "$deadline"; do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
      done
    fi
  done
  fail "no X server"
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
# light on the CPU and exercises the loop's own pacing (set E2E_RENDER_DRIVER= for SDL's pick).
start_game() {
  [ -n "$E2E_XVFB_PID" ] || start_xvfb
  local root
  root=$(make_data_tree)
  (
    cd "$root"
    if [ -n "${E2E_RENDER_DRIVER-software}" ]; then export SDL_RENDER_DRIVER=${E2E_RENDER_DRIVER-software}; fi
    SDL_AUDIODRIVER=dummy exec "$E2E_BINARY"
  ) >"$E2E_WORK/game.log" 2>&1 &
  E2E_GAME_PID=$!
  E2E_STATUS=
  wait_for_window
}

E2E_WINDOW=
wait_for_window() {
  local deadline
  deadline=$(deadline_in 20)
  while before "$deadline"; do
    E2E_WINDOW=$(xdotool search --name '^Quendrath$' 2>/dev/null | head -n 1 || true)
    if [ -n "$E2E_WINDOW" ]; then return 0; fi
    kill -0 "$E2E_GAME_PID" 2>/dev/null || fail "the game exited before its window appeared: $(cat "$E2E_WORK/game.log")"
    sleep 0.1
  done
  fail "no window titled Quendrath within 20 s"
}

window_size() { xwininfo -id "$E2E_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Waits for the game to end by itself and records its exit status in E2E_STATUS.
wait_for_exit() {
  local seconds=${1:-5}
  local deadline
  deadline=$(deadline_in "$seconds")
  while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
    before "$deadline" || fail "the game still runs after $seconds s"
    sleep 0.05
  done
  set +e
  wait "$E2E_GAME_PID"
  E2E_STATUS=$?
  set -e
  E2E_GAME_PID=
}

# Input, as a player gives it. Coordinates are window pixels; with no window manager the
# window sits at the screen's origin, but the position is asked for anyway.
move_to() { xdotool mousemove --window "$E2E_WINDOW" "$1" "$2"; }
click_at() { move_to "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
press_key() { xdotool key --window "$E2E_WINDOW" "$1"; }
hold_key() { xdotool keydown --window "$E2E_WINDOW" "$1"; }
release_key() { xdotool keyup --window "$E2E_WINDOW" "$1"; }
close_window() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/close_window.py" "$E2E_WINDOW"; }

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

# wait_for NAME SECONDS COMMAND...: takes screenshots until COMMAND (given the screenshot's
# path as its last argument) succeeds; the last screenshot stays as NAME.png.
wait_for() {
  local name=$1 seconds=$2
  shift 2
  local deadline file
  deadline=$(deadline_in "$seconds")
  while :; do
    file=$(shot "$name")
    if "$@" "$file"; then return 0; fi
    before "$deadline" || fail "waited $seconds s for: $* (last screenshot $file)"
    kill -0 "$E2E_GAME_PID" 2>/dev/null || fail "the game exited while waiting for: $*"
    sleep 0.2
  done
}
