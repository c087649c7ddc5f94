"""The web page's figures beside the desktop's, measured in one run (tools/web_bench.sh runs it).

  bench_page.py SITE DESKTOP_STARTUP_JSON DESKTOP_FRAME_JSON [ROUNDS]

- the site's size, each file and all, and gzip-compressed as a web server would send it;
- navigation to the first menu frame in headless Chromium (Module.firstFrameAt, the page's
  performance.now() when the first frame has been drawn), and the page's main() to that frame
  (its "quendrath: main" mark, made as emscripten calls main), over ROUNDS first visits, each
  in a new browser with a new profile, as many repeat visits (the page loaded again in the
  same browser once its service worker holds it: what a player who comes back sees), and as
  many return visits (a browser started again on the same profile: an installed page opened
  another day, its files from the worker's cache, its code as the browser kept it), beside
  the desktop's start-up to its first presented frame (quendrath_bench_startup, which starts
  the clock where the game's main() starts its work); with the steps between, as the page's
  marks and the browser's resource timing place them;
- a playing frame in the page, idle on map 01 after New game: the main thread's time per frame
  (the page's preMainLoop to postMainLoop), and the CPU time of every Chromium process per game
  frame (the GPU process draws WebGL there, on SwiftShader), and the game frames run a second, beside the desktop's playing frame
  on SDL's software renderer (quendrath_bench_frame, dummy video driver).
Medians throughout; the ratios are page / desktop.
"""
import gzip
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

from page import Browser, serve, shows_region

FRAMES = 600


def desktop_median_ms(path, name):
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    times = [run for run in runs if run.get("run_name", run["name"]) == name and run.get("run_type") == "iteration"]
    unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return statistics.median(run["real_time"] * unit[run.get("time_unit", "ns")] for run in times)


def site_size(site):
    files = {}
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        files[name] = (len(data), len(gzip.compress(data, 6)))
    return files


def browser_cpu_seconds(profile):
    """User and system time of every process started with this profile (the browser, its
    renderer and GPU processes)."""
    ticks = os.sysconf("SC_CLK_TCK")
    total = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as file:
                if profile.encode() not in file.read():
                    continue
            with open(f"/proc/{pid}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total / ticks


TIME_FRAMES = """
window.frameTimes = []; window.frameStarts = [];
var started = 0;
Module.preMainLoop = function () { started = performance.now(); frameStarts.push(started); };
Module.postMainLoop = function () { frameTimes.push(performance.now() - started); };
"""


# Where each step of a start lies, in ms from navigation: the page's marks (web/index.html) and
# the moment each file was in.
STEPS = """
var steps = {};
performance.getEntriesByType('mark').forEach(function (entry) {
  if (entry.name.indexOf('quendrath: ') === 0 && !(entry.name in steps)) {
    steps[entry.name.slice(11)] = entry.startTime;
  }
});
performance.getEntriesByType('resource').forEach(function (entry) {
  var name = entry.name.split('/').pop();
  if (/^quendrath[.]/.test(name)) {
    steps[name + ' in'] = entry.responseEnd;
  }
});
return steps;
"""
STEP_ORDER = ["quendrath.js in", "quendrath.wasm in", "quendrath.data in", "script run", "audio started", "code compiled",
              "code instantiated", "main", "first frame"]


def visit(browser, address):
    """One load of the page to its first frame: navigation to it, main() to it, and the steps."""
    shown = browser.open(address)
    steps = browser.js(STEPS)
    return {"navigation": shown, "main": shown - steps["main"], "steps": steps}


def service_worker_holds_page(browser):
    """Waits until the page's service worker is in charge: it takes charge only once its cache
    holds every file of the page (web/sw.js.in), so a load from now on asks the network for
    nothing."""
    browser.wait("the service worker in charge of the page",
                 lambda: browser.js("return !!navigator.serviceWorker.controller"), timeout=60)


def report(label, visits, desktop_start):
    page_start = statistics.median(v["navigation"] for v in visits)
    from_main = statistics.median(v["main"] for v in visits)
    every = lambda key: ", ".join(f"{v[key]:.0f}" for v in visits)  # noqa: E731
    print(f"{label}: navigation to first menu frame {page_start:.0f} ms (median of {len(visits)}: "
          f"{every('navigation')}), ratio {page_start / desktop_start:.1f}; "
          f"main() to first frame {from_main:.0f} ms ({every('main')}), ratio {from_main / desktop_start:.1f}")
    names = [name for name in STEP_ORDER if all(name in v["steps"] for v in visits)]
    print("  steps, ms from navigation (medians): " +
          ", ".join(f"{name} {statistics.median(v['steps'][name] for v in visits):.0f}" for name in names))


def main(site, startup_json, frame_json, rounds):
    server, address = serve(site)
    first_visits = []
    repeat_visits = []
    return_visits = []
    page_frame = page_cpu = rate = None
    try:
        for round_number in range(rounds):
            profile = tempfile.mkdtemp(prefix="quendrath-chromium.")
            try:
                browser = Browser(profile=profile)
                try:
                    first_visits.append(visit(browser, address))
                    service_worker_holds_page(browser)
                    repeat_visits.append(visit(browser, address))
                finally:
                    browser.close()
                browser = Browser(profile=profile)
                try:
                    return_visits.append(visit(browser, address))
                    if round_number == rounds - 1:
                        page_frame, page_cpu, rate = playing_frame(browser)
                finally:
                    browser.close()
            finally:
                shutil.rmtree(profile, ignore_errors=True)
    finally:
        server.shutdown()

    desktop_start = desktop_median_ms(startup_json, "startup/first_frame")
    desktop_frame = desktop_median_ms(frame_json, "frame/playing")
    files = site_size(site)
    total = sum(size for size, _ in files.values())
    total_gzip = sum(packed for _, packed in files.values())
    print("site:", ", ".join(f"{name} {size / 1024:.0f} KiB" for name, (size, _) in files.items()))
    print(f"site: {total / 1024 / 1024:.2f} MiB, {total_gzip / 1024 / 1024:.2f} MiB gzip-compressed")
    print(f"desktop start-up to first frame {desktop_start:.1f} ms; the ratios below are the page's / that")
    report("first visit (new browser, new profile)", first_visits, desktop_start)
    report("repeat visit (the same browser, the page from its service worker)", repeat_visits, desktop_start)
    report("return visit (the browser started again on that profile)", return_visits, desktop_start)
    print(f"playing frame, main thread: {page_frame:.2f} ms; desktop (software renderer) {desktop_frame:.2f} ms; "
          f"ratio {page_frame / desktop_frame:.2f}")
    print(f"playing frame, CPU of every browser process: {page_cpu:.2f} ms; ratio {page_cpu / desktop_frame:.2f}")
    print(f"the browser called the page's frame {rate[0]:.1f} times a second; the game ran {rate[1]:.1f} frames a second")


def playing_frame(browser):
    browser.move(700, 590)
    browser.click(400, 300)
    browser.move(700, 590)
    browser.close_intro_card()
    browser.wait_shot("play", lambda shot: shows_region(shot, "interface.png", 160, 548, 480, 40, 160, 4))
    time.sleep(5)  # 300 frames to settle, as the desktop's benchmark does
    browser.js(TIME_FRAMES)
    game_frames_before = browser.js("return [Module._quendrathFramesRun(), performance.now()]")
    cpu_before = browser_cpu_seconds(browser.profile)
    browser.wait("the frames", lambda: browser.js("return frameTimes.length") >= FRAMES, timeout=120)
    cpu_after = browser_cpu_seconds(browser.profile)
    game_frames_after = browser.js("return [Module._quendrathFramesRun(), performance.now()]")
    game_rate = (game_frames_after[0] - game_frames_before[0]) / ((game_frames_after[1] - game_frames_before[1]) / 1000)
    times = browser.js("return frameTimes")
    starts = browser.js("return frameStarts")
    frames = len(times)
    rate = (len(starts) - 1) / ((starts[-1] - starts[0]) / 1000)
    game_frames = game_frames_after[0] - game_frames_before[0]
    return statistics.median(times), (cpu_after - cpu_before) * 1000 / game_frames, (rate, game_rate)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 5)
