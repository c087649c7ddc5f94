#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs them, and prints every budget as a
# ratio of figures measured side by side in this one run, with PASS or MISS. Then the peak
# resident memory of a scripted run of the game.
#
#   tools/bench.sh            report; exits 0 even when a budget is missed
#   tools/bench.sh --strict   exits 1 when any budget is missed
#   tools/bench.sh --quick    fewer repetitions (a rough look, not figures to write down)
#   BENCH_MEMORY_SHOT=x.png   also keeps a screenshot of the scripted run, to see that it played
set -euo pipefail

strict=0
repetitions=7
for argument in "$@"; do
  case $argument in
    --strict) strict=1 ;;
    --quick) repetitions=3 ;;
    *) echo "usage: $0 [--strict] [--quick]" >&2; exit 2 ;;
  esac
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=$root/build-bench
results=$build/results
missing=()
for package in cmake g++ libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbenchmark-dev time; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get install -y -q "${missing[@]}" >/dev/null
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUENDRATH_TESTS=OFF -DQUENDRATH_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mkdir -p "$results"

# Random interleaving runs the repetitions of a game benchmark and of its floor mixed together,
# so a busy spell of a shared machine falls on both; the medians are compared.
run() {
  local name=$1 minimum=$2
  echo "running $name ..." >&2
  "$build/bench/quendrath_bench_$name" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_min_time="$minimum" \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json \
    >"$results/$name.txt" 2>&1
}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
run route 0.1
run frame 0.3
run startup 0.5

# Peak resident memory of the real program: New game, a few walks, the inventory and the
# route overlay, for some seconds, ended by SIGTERM (which SDL turns into a quit). Under Xvfb
# when it is here, so the input is real; else on the dummy driver, where it stays in the menu.
memory_script=menu
memory_log=$results/memory.txt
: >"$memory_log"
xvfb_pid=
xvfb_folder=$(mktemp -d /tmp/quendrath-bench.XXXXXX)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$xvfb_folder"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xdpyinfo >/dev/null; then
  source "$root/tools/xvfb.sh"
  if start_private_xvfb "$xvfb_folder"; then
    memory_script=play
    unset SDL_VIDEODRIVER
  fi
  xvfb_pid=$XVFB_PID
fi
echo "running the game for memory ($memory_script) ..." >&2
/usr/bin/time -v -o "$memory_log" "$build/quendrath" >/dev/null 2>&1 &
time_pid=$!
game_pid=
for _ in $(seq 100); do
  game_pid=$(ps -o pid= --ppid "$time_pid" | tr -d ' ' || true)
  [ -n "$game_pid" ] && break
  sleep 0.1
done
if [ "$memory_script" = play ]; then
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --name '^Quendrath$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -n "$window" ]; then
    # A menu press counts only while the pointer rests and only when its release comes in a
    # later frame, so every click is a move, a pause, a press, a pause and a release.
    click() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
    sleep 1
    click 400 290
    sleep 1
    xdotool key --window "$window" z  # a key of no action closes New game's intro card
    sleep 0.5
    for point in "600 400" "100 100" "700 80" "300 300"; do
      # shellcheck disable=SC2086
      click $point
      sleep 1
    done
    if [ -n "${BENCH_MEMORY_SHOT:-}" ]; then import -window root "$BENCH_MEMORY_SHOT" 2>/dev/null || true; fi
    xdotool key --window "$window" t; sleep 0.5
    xdotool key --window "$window" Tab; sleep 0.5
    xdotool key --window "$window" Tab; sleep 0.5
  fi
else
  sleep 6
fi
[ -n "$game_pid" ] && kill -TERM "$game_pid" 2>/dev/null || true
wait "$time_pid" || true

# Start-up and its window-and-present floor again on a real display server's path, the one the
# game takes without a GPU (X11, the software renderer, the window's surface through shared
# memory): on the dummy driver a window costs nothing, which no player's machine has.
: >"$results/startup_x11.json"
if [ "$memory_script" = play ]; then
  echo "running startup on the X server ..." >&2
  BENCH_DISPLAY=1 "$build/bench/quendrath_bench_startup" --benchmark_filter='startup/(window_present|first_frame)$' \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true --benchmark_min_time=0.5 \
    --benchmark_out="$results/startup_x11.json" --benchmark_out_format=json >"$results/startup_x11.txt" 2>&1 || true
fi

# The report. python3's standard library only.
python3 - "$results" "$memory_script" "$strict" "$repetitions" <<'EOF'
import json, os, re, subprocess, sys

results, memory_script, strict, repetitions = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4]

# The route searches and the frames as CPU time of the benchmark's thread (on a busy machine the
# wall time of a frame also holds the time it waited for a core); start-up as the wall time a
# player waits, which on the dummy drivers waits on nothing. The title's slowest frame is timed
# by hand, frame by frame, in the thread's CPU time.
def medians(name, field):
    with open(os.path.join(results, name + ".json")) as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            # A benchmark timed by hand (the slowest title frame) is named with its timing.
            name = re.sub(r"/iterations:\d+", "", b["run_name"].removesuffix("/manual_time"))
            out[name] = b[field] * scale  # milliseconds
    return out, data["context"]

route, context = medians("route", "cpu_time")
try:
    x11, _ = medians("startup_x11", "real_time")
except (OSError, ValueError):
    x11 = {}
frame, _ = medians("frame", "cpu_time")
startup, _ = medians("startup", "real_time")
startup_cpu, _ = medians("startup", "cpu_time")
first_screens = ("help", "settings", "inventory", "game_over")
for name in ("startup/new_game_frame", "startup/title_frame") + tuple(f"startup/first_{s}_frame" for s in first_screens):
    startup[name] = startup_cpu[name]

misses = []
lines = []
def budget(label, ok, text):
    lines.append(f"{'PASS' if ok else 'MISS'}  {label}: {text}")
    if not ok:
        misses.append(label)

cpu = "unknown"
with open("/proc/cpuinfo") as f:
    for line in f:
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
print(f"machine: {os.cpu_count()} cores (nproc {subprocess.check_output(['nproc']).decode().strip()}), {cpu}, "
      f"load {os.getloadavg()[0]:.1f}")
print(f"medians of {repetitions} repetitions, interleaved at random; times in milliseconds "
      "(route search and frames: CPU time; start-up: wall time)\n")

print("route search            game       conventional A*   game / conventional   previous search   game / previous")
grids = sorted({n.split("/")[1] for n in route})
worst = None
worst_ratio = None
for g in grids:
    game, conv = route[f"route/{g}/game"], route[f"route/{g}/conventional"]
    ratio = game / conv
    previous = route.get(f"route/{g}/previous")
    against = f"   {previous:8.4f}          {game / previous:6.2f}" if previous else ""
    print(f"  {g:22} {game:8.4f}   {conv:8.4f}          {ratio:6.2f}{against}")
    if worst is None or game > route[f"route/{worst}/game"]:
        worst = g
    if worst_ratio is None or ratio > worst_ratio[1]:
        worst_ratio = (g, ratio)
print()
print(f"playing frame  {frame['frame/playing']:.3f}   floor frame {frame['frame/floor']:.3f}   "
      f"clear and present {frame['frame/clear_present']:.3f}")
print(f"HUD label updates (both)  {frame['hud/label_updates']:.3f}   font open and close {frame['hud/font_open_close']:.4f}")
print(f"start-up to first frame  {startup['startup/first_frame']:.2f}   "
      f"decoding the pictures and opening audio {startup['startup/floor']:.2f}   "
      f"window, renderer and one present {startup['startup/window_present']:.2f}")
print(f"title frame  {startup['startup/title_frame']:.3f}   slowest of the title's frames 2 to 31 "
      f"{startup['startup/slowest_title_frame']:.2f}   the frame of a first press on New game "
      f"{startup['startup/new_game_frame']:.2f}")
if x11:
    print(f"on the X server (Xvfb, software path): start-up to first frame  {x11['startup/first_frame']:.2f}   "
          f"window, renderer and one present {x11['startup/window_present']:.2f}")
print("the first frame of a screen with nothing made ahead: " +
      "   ".join(f"{s.replace('_', ' ')} {startup[f'startup/first_{s}_frame']:.2f}" for s in first_screens))

memory = None
with open(os.path.join(results, "memory.txt")) as f:
    text = f.read()
match = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
if match:
    memory = int(match.group(1))
    print(f"peak resident memory of a scripted run ({memory_script}): {memory / 1024:.1f} MiB")
else:
    print("peak resident memory: not measured (no /usr/bin/time report)")
print()

r = frame["frame/playing"] / frame["frame/floor"]
budget("playing frame / floor frame", r <= 1.1, f"{r:.3f} (budget 1.10)")
c = frame["frame/playing"] / frame["frame/clear_present"]
budget("playing frame / clear and present", c <= 1.5, f"{c:.3f} (budget 1.50)")
w = route[f"route/{worst}/game"]
budget("worst route search", w < 0.167, f"{w:.4f} ms on {worst} (budget 0.167 ms)")
wr = w / route[f"route/{worst}/conventional"]
budget("worst route search / conventional A*", wr <= 3.0, f"{wr:.2f} on {worst} (budget 3.00)")
budget("route search / conventional A*, every grid", worst_ratio[1] <= 3.0,
       f"highest {worst_ratio[1]:.2f} on {worst_ratio[0]} (budget 3.00)")
s = startup["startup/first_frame"] / startup["startup/floor"]
budget("start-up / decoding every picture and opening audio", s <= 1.5, f"{s:.3f} (budget 1.50)")
f = startup["startup/first_frame"] / startup["startup/window_present"]
budget("start-up / window, renderer and one present (dummy driver)", f <= 1.5, f"{f:.3f} (budget 1.50)")
if x11:
    f = x11["startup/first_frame"] / x11["startup/window_present"]
    budget("start-up / window, renderer and one present (X server, software path)", f <= 1.5, f"{f:.3f} (budget 1.50)")
# One frame's time at 60 Hz: what the pacer has for a frame.
frame_time = 1000 / 60
t = startup["startup/slowest_title_frame"]
budget("slowest title frame (panels and play's pictures made ahead)", t <= frame_time, f"{t:.2f} ms (budget {frame_time:.2f})")
n = startup["startup/new_game_frame"]
budget("the frame of a first press on New game, nothing made ahead", n <= frame_time, f"{n:.2f} ms (budget {frame_time:.2f})")
for s in first_screens:
    t = startup[f"startup/first_{s}_frame"]
    budget(f"the first frame of the {s.replace('_', ' ')}, nothing made ahead", t <= frame_time,
           f"{t:.2f} ms (budget {frame_time:.2f})")
print("\n".join(lines))
sys.exit(1 if strict and misses else 0)
EOF
