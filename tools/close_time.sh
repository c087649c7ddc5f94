#!/usr/bin/env bash
# How long the game takes to end after its window is asked to close (a WM_DELETE_WINDOW, as a
# window manager's close button sends it), on SDL's dummy audio driver under a private Xvfb.
# Each run starts the game, leaves it 1.5 s in the main menu with its music playing, closes
# the window and times until the process has ended. Prints every run and the median.
#   tools/close_time.sh [BINARY] [RUNS]     defaults: build/quendrath, 15 runs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=${1:-$root/build/quendrath}
runs=${2:-15}
[ -x "$binary" ] || { echo "no game at $binary: build it first" >&2; exit 2; }
binary=$(realpath "$binary")

work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$root/tools/xvfb.sh"
start_private_xvfb "$work"
xvfb=$XVFB_PID

mkdir -p "$work/run/data/save" "$work/config"
for folder in img ttf audio map; do ln -s "$root/data/$folder" "$work/run/data/$folder"; done

times=()
for run in $(seq "$runs"); do
  (cd "$work/run" && XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
     exec "$binary") >"$work/game.log" 2>&1 &
  game=$!
  window=
  for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || { echo "run $run: the game ended: $(cat "$work/game.log")" >&2; exit 1; }
    window=$(xdotool search --pid "$game" --name '^Quendrath$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "run $run: no window" >&2; exit 1; }
  sleep 1.5
  # The close is sent and the end watched from one Python process, so that neither Python's
  # start nor a shell's polling is counted.
  ms=$(/usr/bin/python3 - "$window" "$game" "$root/tests/e2e" <<'PY'
import sys, time
from Xlib import display
sys.path.insert(0, sys.argv[3])
from close_window import ask_to_close
start = time.monotonic()
refusal = ask_to_close(display.Display(), int(sys.argv[1]))
if refusal:
    sys.exit(f"the close was refused: {refusal}")
def running():
    try:
        with open("/proc/%s/stat" % sys.argv[2]) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
while running() and time.monotonic() - start < 10:
    time.sleep(0.0005)
print(round((time.monotonic() - start) * 1000))
PY
)
  wait "$game" || { echo "run $run: exit status $?" >&2; exit 1; }
  game=
  times+=("$ms")
  echo "run $run: $ms ms from the close to the end of the process"

done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
echo "close to exit: median $median ms over $runs runs (load average $(cut -d' ' -f1-3 /proc/loadavg))"
