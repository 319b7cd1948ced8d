#!/usr/bin/env python3
"""Runs every benchmark and prints one table: each figure beside its reference measured in the same
run, its goal and whether it holds. Usage: bench_table.py BUILD_DIR [--runs N] [--skip-session] [--skip-web]

The start-up timings interleave the game and its bare program and take the median of N runs. The
window figures run under their own Xvfb, so no other display is touched. The browser rows play the
site of build/web (scripts/web) in Chromium with the player that scripts/bench sets up in
build/web-bench."""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUDGET_MS = 1000.0 / 30.0
MIB = 1024.0


class Row:
    """One figure of the table, beside its reference, its goal and whether it holds."""

    def __init__(self, figure, value, reference, goal, holds):
        self.figure, self.value, self.reference, self.goal, self.holds = figure, value, reference, goal, holds


def run_benchmark(build, program, filter_=None):
    """The medians of a Google Benchmark program, by benchmark name: (real time in its unit, counters)."""
    args = [str(build / "bench" / program), "--benchmark_format=json"]
    if filter_:
        args.append(f"--benchmark_filter={filter_}")
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") in ("median", "max"):
            medians[(b["run_name"].split("/")[0].replace("BM_", ""), b["aggregate_name"])] = b
    return medians


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


def engine_rows(build):
    rows = []
    physics = run_benchmark(build, "bench_physics")
    # The counter is a time per step in seconds.
    scene_step = physics[("ScenePile", "median")]["step_us"] * 1e6
    bare_step = physics[("BareBox2dPile", "median")]["step_us"] * 1e6
    rows.append(Row("Physics step, 200 bodies (engine vs bare Box2D)", f"{scene_step:.0f} µs",
                    f"{bare_step:.0f} µs", "≤ 1.25×", scene_step <= 1.25 * bare_step))

    empty = ms(run_benchmark(build, "bench_scene", "EmptySceneFrame")[("EmptySceneFrame", "median")]) * 1e3
    run = run_benchmark(build, "bench_run")
    run_frame = ms(run[("RunFrame", "median")]) * 1e3
    rows.append(Row("Run frame, headless (8 floors, runner jumping)", f"{run_frame:.1f} µs",
                    f"empty scene {empty:.2f} µs", "≤ 100 µs", run_frame <= 100))
    home_frame = ms(run_benchmark(build, "bench_home")[("HomeFrameSixPets", "median")]) * 1e3
    rows.append(Row("Home frame, headless (six pets)", f"{home_frame:.1f} µs", f"empty scene {empty:.2f} µs",
                    "≤ 100 µs", home_frame <= 100))

    render = run_benchmark(build, "bench_render", "Draw")
    empty_draw = ms(render[("DrawEmptyFrame", "median")])
    drawn_run = ms(run[("DrawRunFrame", "median")])
    busy = ms(render[("DrawBusyFrame", "median")])
    rows.append(Row("Run frame drawn, software, 540 × 960", f"{drawn_run:.1f} ms",
                    f"empty frame {empty_draw:.2f} ms", f"≤ {BUDGET_MS:.1f} ms", drawn_run <= BUDGET_MS))
    rows.append(Row("Busy frame drawn (300 sprites, 20 texts)", f"{busy:.1f} ms", f"empty frame {empty_draw:.2f} ms",
                    f"≤ {BUDGET_MS:.1f} ms", busy <= BUDGET_MS))

    store = run_benchmark(build, "bench_store")
    mean = ms(store[("DurableSetInt<StoreWriter>", "median")]) * 1e3
    bare_mean = ms(store[("DurableSetInt<BareUpsertWriter>", "median")]) * 1e3
    burst = store[("WorstOfBurst<StoreWriter>", "median")]
    bare_burst = store[("WorstOfBurst<BareUpsertWriter>", "median")]
    worst = store[("WorstOfBurst<StoreWriter>", "max")]["worst_us"] / 1e3
    bare_worst = store[("WorstOfBurst<BareUpsertWriter>", "max")]["worst_us"] / 1e3
    rows.append(Row("Store write, mean (vs bare SQLite upsert)", f"{mean:.1f} µs", f"{bare_mean:.1f} µs", "≤ 1.5×",
                    mean <= 1.5 * bare_mean))
    rows.append(Row("Store write, p99 of 10 000", f"{burst['p99_us']:.0f} µs", f"{bare_burst['p99_us']:.0f} µs",
                    "≤ 2×", burst["p99_us"] <= 2 * bare_burst["p99_us"]))
    rows.append(Row("Store write, worst of 5 × 10 000", f"{worst:.1f} ms", f"{bare_worst:.1f} ms",
                    f"≤ {BUDGET_MS:.1f} ms", worst <= BUDGET_MS))
    return rows


def timed(args, env=None):
    """Wall milliseconds of one run of a program."""
    start = time.perf_counter()
    subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1e3


def peak_kib(args, env=None):
    """Peak memory (KiB) of one run of a program, launched from GNU time. A program started straight
    from this script would report this script's own peak when that is higher: Linux carries a
    process's high-water mark across exec, and the child of a fork starts with its parent's."""
    with tempfile.NamedTemporaryFile("r") as note:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", note.name, *args], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        return int(note.read().split()[-1])


def headless_rows(build, runs, scratch):
    game = str(build / "quillby")
    save = scratch / "headless.db"
    one_frame = scratch / "one_frame.qbs"
    one_frame.write_text("frames 1\n")
    timed([game, "--headless", "--seed", "1", "--save", str(save), "--script", str(one_frame)])  # makes the save
    game_ms, bare_ms = [], []
    for _ in range(runs):
        bare_ms.append(timed([str(build / "bench" / "bare_headless"), str(save)]))
        game_ms.append(timed([game, "--headless", "--seed", "1", "--save", str(save), "--script", str(one_frame)]))
    game_start, bare_start = statistics.median(game_ms), statistics.median(bare_ms)

    run_peak = peak_kib([game, "--headless", "--seed", "3", "--save", ":memory:", "--script",
                         str(HERE / "headless_run.qbs")])
    bare_peak = peak_kib([str(build / "bench" / "bare_headless"), str(save)])
    return [
        Row(f"Headless cold start, launch to exit (median of {runs})", f"{game_start:.0f} ms",
            f"bare program {bare_start:.0f} ms", "≤ 100 ms", game_start <= 100),
        Row("Headless peak memory during a run", f"{run_peak / MIB:.1f} MiB", f"bare program {bare_peak / MIB:.1f} MiB",
            "≤ 32 MiB", run_peak / MIB <= 32),
    ]


class Display:
    """An Xvfb of the window's size on a display number of its own."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "540x960x24",
                                         "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()
        self.shaders = tempfile.mkdtemp(prefix="qb-bench-shaders-")

    def env(self, **extra):
        # Mesa's shader cache of this run alone, so every figure starts from the same state.
        env = dict(os.environ, DISPLAY=self.name, SDL_AUDIODRIVER="dummy", MESA_SHADER_CACHE_DIR=self.shaders)
        env.update(extra)
        return env

    def close(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.shaders, ignore_errors=True)


def first_present(display, build, args, scratch):
    """Milliseconds from launch to the first presented frame, and the peak memory then (KiB)."""
    note = scratch / "first_present"
    note.unlink(missing_ok=True)
    env = display.env(LD_PRELOAD=str(build / "bench" / "libfirst_present_probe.so"), QB_FIRST_PRESENT_FILE=str(note))
    launched = time.time_ns()
    subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    presented, peak = note.read_text().split()
    return (int(presented) - launched) / 1e6, int(peak)


def window_rows(build, runs, scratch, display):
    """The window's start-up and memory against a bare SDL2 program that draws the way the game does
    on this display: in software into the window's pixels where the game composites, else with GL."""
    game = str(build / "quillby")
    save = scratch / "window" / "save.db"
    env = display.env(XDG_DATA_HOME=str(scratch))
    game_args = [game, "--frames", "1", "--save", str(save)]
    subprocess.run(game_args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    composites = "sprites composited" in (save.parent / "quillby.log").read_text()
    way = "software" if composites else "gl"
    bare = [str(build / "bench" / "bare_sdl_window"), way]
    bare_name = f"bare SDL2 window drawing a picture ({'software' if composites else 'GL'})"
    game_ms, bare_ms = [], []
    for _ in range(runs):
        bare_ms.append(first_present(display, build, bare, scratch)[0])
        game_ms.append(first_present(display, build, game_args, scratch)[0])
    game_start, bare_start = statistics.median(game_ms), statistics.median(bare_ms)

    bare_peak = peak_kib(bare, env=env)
    # Two seconds: the first screen, and the art for the others painted meanwhile.
    game_peak = peak_kib([game, "--frames", "60", "--save", str(save)], env=env)
    return [
        Row(f"Window cold start, launch to first frame (median of {runs})", f"{game_start:.0f} ms",
            f"{bare_name} {bare_start:.0f} ms", "≤ 1.5×", game_start <= 1.5 * bare_start),
        Row("Window peak memory, first two seconds", f"{game_peak / MIB:.0f} MiB",
            f"{bare_name} {bare_peak / MIB:.0f} MiB", "≤ bare + 30 MiB", game_peak / MIB <= bare_peak / MIB + 30),
    ], (bare_name, bare_peak)


def session_rows(build, scratch, display, bare):
    from window_session import play_session  # beside this file

    # A GL driver compiles its drawing code when a way of drawing is first used, and keeps it in its
    # disk cache: the first session fills the cache, as any earlier play would, and the second is
    # measured.
    play_session(build, scratch / "first", display)
    summary, peak = play_session(build, scratch / "second", display)
    slowest_match = re.search(r"the slowest after it ([\d.]+) ms \(frame (\d+)\)", summary)
    slowest, slowest_frame = float(slowest_match.group(1)), int(slowest_match.group(2))
    median = float(re.search(r"the median ([\d.]+) ms", summary).group(1))
    gaps = re.search(r"Shown gaps: median ([\d.]+) ms, p99 ([\d.]+) ms, worst ([\d.]+) ms", summary)
    gap_median, gap_p99, gap_worst = (float(g) for g in gaps.groups())
    bare_name, bare_peak = bare
    return [
        Row("Worst frame's work after the first, scripted window session (played twice, the second measured)",
            f"{slowest:.1f} ms (frame {slowest_frame})", f"median frame {median:.1f} ms", f"≤ {BUDGET_MS:.1f} ms",
            slowest <= BUDGET_MS),
        Row("Gaps between shown frames, scripted window session", f"p99 {gap_p99:.1f} ms, worst {gap_worst:.1f} ms",
            f"median {gap_median:.1f} ms; the tick {BUDGET_MS:.1f} ms", "p99 ≤ 37 ms", gap_p99 <= 37.0),
        Row("Window peak memory, scripted session", f"{peak / MIB:.0f} MiB",
            f"{bare_name} {bare_peak / MIB:.0f} MiB", "≤ bare + 30 MiB", peak / MIB <= bare_peak / MIB + 30),
    ]


def play_in_browser(player, site, slowdown):
    """One browser session's frame figures (see web_session.mjs) with the CPU slowed this many times."""
    out = subprocess.run(["node", str(player / "web_session.mjs"), site, str(slowdown)], capture_output=True,
                         text=True, timeout=600)
    if out.returncode != 0:
        raise RuntimeError(f"the browser session failed: {out.stderr.strip()}")
    return json.loads(out.stdout.splitlines()[-1])


def browser_rows(root):
    """The browser build at a phone's viewport, at normal speed and with the CPU slowed four times as
    on a mid-range phone: the first frame, and the frames after it over a session of the home, the shop,
    a run and its game over."""
    site, player = root / "build" / "web" / "site", root / "build" / "web-bench"
    with tempfile.NamedTemporaryFile("r") as log:
        server = subprocess.Popen([sys.executable, str(root / "web" / "serve.py"), str(site), "0"], stdout=log,
                                  stderr=subprocess.STDOUT)
        try:
            address = None
            for _ in range(100):
                found = re.search(r"http://127\.0\.0\.1:\d+/", Path(log.name).read_text())
                if found:
                    address = found.group(0)
                    break
                time.sleep(0.1)
            if not address:
                raise RuntimeError("the site could not be served")
            normal = play_in_browser(player, address, 1)
            slowed = play_in_browser(player, address, 4)
        finally:
            server.terminate()
            server.wait()

    def frames(s):
        return (f"worst {s['worstMs']:.0f} ms ({s['worstPhase']}), p99 {s['p99Ms']:.1f} ms; "
                f"longest between two frames {s['worstGapMs']:.0f} ms")

    return [
        Row("Browser first frame from navigation, 390 × 844 at 3×, touch", f"{normal['firstFrameMs']:.0f} ms",
            f"the tick {BUDGET_MS:.1f} ms", "≤ 800 ms", normal["firstFrameMs"] <= 800),
        Row(f"Browser frames' work after the first, {normal['frames']} frames, a {normal['runSeconds']} s run",
            frames(normal), f"the tick {BUDGET_MS:.1f} ms", "worst ≤ 33 ms", normal["worstMs"] <= 33),
        Row("Browser first frame, CPU slowed 4×", f"{slowed['firstFrameMs']:.0f} ms",
            f"normal speed {normal['firstFrameMs']:.0f} ms", "≤ 1500 ms", slowed["firstFrameMs"] <= 1500),
        Row(f"Browser frames' work after the first, CPU slowed 4×, {slowed['frames']} frames, "
            f"a {slowed['runSeconds']} s run", frames(slowed), f"normal speed {frames(normal)}", "worst ≤ 50 ms, p99 ≤ 20 ms",
            slowed["worstMs"] <= 50 and slowed["p99Ms"] <= 20),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--skip-session", action="store_true", help="leave out the scripted window session")
    parser.add_argument("--skip-web", action="store_true", help="leave out the browser rows")
    options = parser.parse_args()
    if options.runs < 11:
        sys.exit("--runs must be at least 11: the start-up figures are medians of at least 11 runs")
    sys.path.insert(0, str(HERE))
    build = options.build.resolve()
    load = os.getloadavg()[0]
    scratch = Path(tempfile.mkdtemp(prefix="qb-bench-"))
    display = Display()
    try:
        rows = engine_rows(build)
        rows += headless_rows(build, options.runs, scratch)
        window, bare = window_rows(build, options.runs, scratch, display)
        rows += window
        if not options.skip_session:
            rows += session_rows(build, scratch, display, bare)
        if not options.skip_web:
            rows += browser_rows(HERE.parent)
    finally:
        display.close()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"Measured on {os.cpu_count()} cores, load average {load:.1f} at the start, "
          f"{os.getloadavg()[0]:.1f} at the end.\n")
    print("| Figure | Measured | Reference, same run | Goal | Holds |")
    print("|---|---|---|---|---|")
    for r in rows:
        holds = "yes" if r.holds else "**no**"
        print(f"| {r.figure} | {r.value} | {r.reference} | {r.goal} | {holds} |")
    return 0 if all(r.holds for r in rows) else 1


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    sys.exit(main())
