#!/usr/bin/env bash
# CPU time and memory of the real game as a player's machine pays them, beside a floor program
# (bench/present_floor.cpp: clear, copy one 800 x 600 texture, present, paced like the game),
# under Xvfb, on the GPU path (OpenGL, asked for with --renderer gpu; Mesa's llvmpipe without a
# GPU) and on the path the game picks by itself (auto: SDL's software renderer presenting its
# window surface through X shared memory wherever OpenGL runs on the CPU). The floor runs on
# the same path: OpenGL, and the software renderer on its window surface. The game is measured idle in play on map 01, and walking and fighting
# (a walk to elf A, the fight, walks across the map); every figure is the process's CPU time
# (user + system, all its threads) over the same wall time as the floor's. Rounds run the
# three in a random order each time, so a busy spell of a shared machine falls on all of them;
# medians are compared. The load average is printed beside the figures.
#
#   tools/bench_cpu.sh                 5 rounds of 4 seconds each, per renderer
#   tools/bench_cpu.sh --rounds 3 --seconds 3
#   tools/bench_cpu.sh --strict        exits 1 when a ratio is above 1.2
#   BENCH_CPU_SHOTS=folder             keeps a screenshot of each scene as it ends, to see it played
set -euo pipefail

rounds=5
seconds=4
strict=0
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --strict) strict=1 ;;
    *) echo "usage: $0 [--rounds N] [--seconds S] [--strict]" >&2; exit 2 ;;
  esac
  shift
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=$root/build-bench
missing=()
for package in cmake g++ libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbenchmark-dev xvfb xdotool x11-utils; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get install -y -q "${missing[@]}" >/dev/null
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUENDRATH_TESTS=OFF -DQUENDRATH_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quendrath quendrath_present_floor >/dev/null
results=$build/results
mkdir -p "$results"
out=$results/cpu.txt
: >"$out"

work=$(mktemp -d /tmp/quendrath-cpu.XXXXXX)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$root/tools/xvfb.sh"
start_private_xvfb "$work"
xvfb_pid=$XVFB_PID
# The game's settings and saves go to a folder of this run.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
window_of() { # NAME PID: waits for the window, prints its id
  local id=
  for _ in $(seq 200); do
    id=$(xdotool search --pid "$2" --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  echo "$id"
}
# A menu press counts only while the pointer rests and only with its release in a later frame.
click() { xdotool mousemove --window "$1" "$2" "$3"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }

# measure KIND: starts the program, brings it to the scene, and prints the cores it used over
# $seconds seconds, its peak resident memory (kB) and its resident memory by mapping.
measure() {
  local kind=$1 window
  if [ "$kind" = floor ]; then
    "$build/bench/quendrath_present_floor" >/dev/null 2>&1 &
    program_pid=$!
    window=$(window_of '^Quendrath floor$' "$program_pid")
    sleep 1
  else
    # shellcheck disable=SC2086  # the game's arguments for this path
    env -u SDL_RENDER_DRIVER "$build/quendrath" $game_args >/dev/null 2>&1 &
    program_pid=$!
    window=$(window_of '^Quendrath$' "$program_pid")
    sleep 1
    click "$window" 400 302  # New game
    sleep 1
    xdotool key --window "$window" z  # a key of no action closes New game's intro card
    sleep 0.5
    xdotool mousemove --window "$window" 100 500
    sleep 1
  fi
  local start_ticks start_time
  start_ticks=$(cpu_ticks "$program_pid")
  start_time=$EPOCHREALTIME
  if [ "$kind" = walk ]; then
    # Elf A stands at (75, 440): the hero walks to it and they fight; then walks to and fro.
    local end=$((${start_time%[.,]*} + seconds))
    click "$window" 112 440
    sleep 2.2
    while [ "${EPOCHREALTIME%[.,]*}" -lt "$end" ]; do
      click "$window" 600 300; sleep 0.8
      click "$window" 300 120; sleep 0.8
    done
  else
    sleep "$seconds"
  fi
  local end_ticks end_time
  end_ticks=$(cpu_ticks "$program_pid")
  end_time=$EPOCHREALTIME
  if [ -n "${BENCH_CPU_SHOTS:-}" ]; then
    mkdir -p "$BENCH_CPU_SHOTS"
    import -window root "$BENCH_CPU_SHOTS/${SDL_RENDER_DRIVER:-default}-$kind.png" 2>/dev/null || true
  fi
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
  # Resident memory by what is mapped: the system's OpenGL stack (Mesa, LLVM, the GL and X
  # libraries), SDL and its image, font and mixer libraries, and the rest (the heap and
  # anonymous memory: the game's pictures and data, and the drivers' buffers).
  local split
  split=$(awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
    /^Rss:/ {
      kind = "other"
      if (name ~ /LLVM|gallium|_dri|swrast|libGL|libglapi|libEGL|libgbm|libdrm|libX|libxcb|libvulkan|libelf|libz3|libsensors|libedit|libffi|libtinfo|libxml/) kind = "gl"
      else if (name ~ /SDL2/) kind = "sdl"
      else if (name ~ /\[heap\]/ || name == "") kind = "heap"
      sum[kind] += $2
    }
    END { printf "gl=%d sdl=%d heap=%d other=%d", sum["gl"], sum["sdl"], sum["heap"], sum["other"] }
  ' "/proc/$program_pid/smaps")
  kill -TERM "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  awk -v t0="${start_time/,/.}" -v t1="${end_time/,/.}" -v a="$start_ticks" -v b="$end_ticks" -v hz="$ticks" \
    -v peak="$peak" -v parts="$split" 'BEGIN { printf "%.4f %d %s\n", (b - a) / hz / (t1 - t0), peak, parts }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for renderer in opengl software; do
  if [ "$renderer" = opengl ]; then
    unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
    game_args="--renderer gpu"
  else
    # The floor as the game's software path draws: the window's surface, put on screen by X.
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    game_args=
  fi
  for round in $(seq "$rounds"); do
    for kind in $(printf '%s\n' floor idle walk | shuf); do
      echo "$renderer round $round: $kind ..." >&2
      echo "$renderer $kind $(cut -d' ' -f1 /proc/loadavg) $(measure "$kind")" >>"$out"
    done
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$out" "$strict" "$load_before" "$load_after" "$rounds" "$seconds" <<'EOF'
import statistics, sys, os
path, strict, before, after, rounds, seconds = sys.argv[1], sys.argv[2] == "1", sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6]
rows = {}
for line in open(path):
    renderer, kind, load, cores, peak, *split = line.split()
    parts = dict(p.split("=") for p in split)
    rows.setdefault((renderer, kind), []).append((float(cores), int(peak), {k: int(v) for k, v in parts.items()}, float(load)))
print(f"machine: {os.cpu_count()} cores; load average {before} before, {after} after "
      f"(per-sample 1-minute loads in {path})")
print(f"CPU time of the process in cores (CPU seconds per second), medians of {rounds} rounds of {seconds} s, "
      "floor, idle and walking run in a random order in each round\n")
misses = []
print("renderer   floor    idle   idle/floor   walk+fight   walk/floor   load during")
for renderer in ("opengl", "software"):
    floor = statistics.median(r[0] for r in rows[(renderer, "floor")])
    idle = statistics.median(r[0] for r in rows[(renderer, "idle")])
    walk = statistics.median(r[0] for r in rows[(renderer, "walk")])
    loads = [r[3] for k in ("floor", "idle", "walk") for r in rows[(renderer, k)]]
    print(f"{renderer:9} {floor:6.3f}  {idle:6.3f}      {idle / floor:5.2f}       {walk:6.3f}       {walk / floor:5.2f}"
          f"     {min(loads):.1f}-{max(loads):.1f}")
    for label, value in (("idle", idle), ("walk", walk)):
        if value / floor > 1.2:
            misses.append(f"{renderer} {label}")
# The machine's cheapest floor is the software path's: every game figure against it.
cheapest = statistics.median(r[0] for r in rows[("software", "floor")])
print("\nagainst the cheapest floor (clear + copy + present on the software path, "
      f"{cheapest:.3f} cores):")
for renderer in ("opengl", "software"):
    for kind in ("idle", "walk"):
        value = statistics.median(r[0] for r in rows[(renderer, kind)])
        print(f"  {renderer:9} {kind:5} {value:6.3f} cores  {value / cheapest:5.2f}x")
print("\npeak resident memory (MiB) and, at the end of the run, resident memory by mapping (MiB)")
print("renderer  program  peak   GL stack   SDL libs   heap+anon   other")
for renderer in ("opengl", "software"):
    for kind in ("floor", "idle", "walk"):
        samples = rows[(renderer, kind)]
        peak = statistics.median(r[1] for r in samples) / 1024
        part = {k: statistics.median(r[2].get(k, 0) for r in samples) / 1024 for k in ("gl", "sdl", "heap", "other")}
        print(f"{renderer:9} {kind:6} {peak:6.1f}   {part['gl']:6.1f}     {part['sdl']:6.1f}     {part['heap']:6.1f}     {part['other']:6.1f}")
for renderer in ("opengl", "software"):
    game = statistics.median(r[1] for r in rows[(renderer, "walk")]) / 1024
    floor = statistics.median(r[1] for r in rows[(renderer, "floor")]) / 1024
    print(f"{renderer}: game's peak {game:.1f} MiB, of which {floor:.1f} MiB the floor program has too "
          f"(SDL, the renderer's stack, a window and one 800 x 600 texture); the game's own {game - floor:.1f} MiB")
# The assets' own decoded size: every picture the game can load in one language (data/img
# without en/) as 32-bit pixels, read from each PNG's header, and every WAV sound as the mixer
# holds it (16-bit stereo at 44.1 kHz); the music and the ambience loops are streamed, not held.
import glob, struct, wave
pictures = 0
for png in glob.glob("data/img/**/*.png", recursive=True):
    if os.sep + "en" + os.sep in png:
        continue
    with open(png, "rb") as f:
        head = f.read(24)
    width, height = struct.unpack(">II", head[16:24])
    pictures += width * height * 4
sounds = 0
for wav in glob.glob("data/audio/*.wav"):
    with wave.open(wav) as w:
        sounds += int(w.getnframes() * 44100 / w.getframerate()) * 4
assets = (pictures + sounds) / 1048576
game = statistics.median(r[1] for r in rows[("software", "walk")]) / 1024
floor = statistics.median(r[1] for r in rows[("software", "floor")]) / 1024
memory = game / (floor + assets)
print(f"\nassets decoded: pictures {pictures / 1048576:.2f} MiB, sounds held {sounds / 1048576:.2f} MiB; "
      f"software path: game's peak {game:.1f} MiB / (floor {floor:.1f} + assets {assets:.1f}) = {memory:.2f}")
if memory > 1.5:
    misses.append("memory")
print()
for renderer in ("opengl", "software"):
    for label in ("idle", "walk"):
        print(("MISS" if f"{renderer} {label}" in misses else "PASS") + f"  {renderer} {label} / floor <= 1.20")
cheapest_budget = [(kind, statistics.median(r[0] for r in rows[("software", kind)]) / cheapest) for kind in ("idle", "walk")]
for kind, ratio in cheapest_budget:
    print(("PASS" if ratio <= 1.5 else "MISS") + f"  the game's own pick, {kind} / the cheapest floor: {ratio:.2f} (budget 1.50)")
    if ratio > 1.5:
        misses.append(f"cheapest {kind}")
print(("MISS" if "memory" in misses else "PASS") + f"  peak resident memory / (floor + assets): {memory:.2f} (budget 1.50)")
sys.exit(1 if strict and misses else 0)
EOF
