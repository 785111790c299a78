#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures Kinetra against a bare Qt Widgets dialog and writes docs/performance.md.

Run by bench/run, which provides the virtual X screen, the window manager and the session
bus. Kinetra reads no files and takes no command line, so everything is seen from outside:
windows through map_probe (X map events), memory and CPU time through /proc, keys and clicks
through xdotool, and the pictures of the animations through the accessibility tree (AT-SPI).
"""

import argparse
import datetime
import os
import platform
import re
import signal
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TWIPS = 15  # twips per logical pixel at scale 1

# --------------------------------------------------------------------------------------------
# Programs under map_probe


class Run:
    """A program started by map_probe; its windows' map events arrive on a reader thread."""

    def __init__(self, argv, env=None, cpus=None):
        command = [str(ARGS.build / "bench/map_probe")] + [str(a) for a in argv]
        if cpus:
            command = ["taskset", "-c", cpus] + command
        self.proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, env=env)
        self.events = []  # (kind, ms since fork, window id, title, when it arrived)
        self.cond = threading.Condition()
        self.pid = int(self.proc.stdout.readline().split()[1])
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.proc.stdout:
            m = re.match(r'(map|unmap|exit) ([\d.]+) ?(\d*) ?"?(.*?)"?$', line.strip())
            if m:
                with self.cond:
                    self.events.append((m[1], float(m[2]), int(m[3] or 0), m[4], time.monotonic()))
                    self.cond.notify_all()

    def maps(self):
        with self.cond:
            return [e for e in self.events if e[0] == "map"]

    def wait_maps(self, count, timeout=20):
        """The first `count` map events, waiting for them."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while len([e for e in self.events if e[0] == "map"]) < count:
                left = deadline - time.monotonic()
                if left <= 0 or any(e[0] == "exit" for e in self.events):
                    raise RuntimeError(f"window {count} of {self.proc.args} did not appear")
                self.cond.wait(left)
            return [e for e in self.events if e[0] == "map"][:count]

    def status(self, field):
        """A field of /proc/PID/status in kB (VmHWM, VmRSS)."""
        for line in Path(f"/proc/{self.pid}/status").read_text().splitlines():
            if line.startswith(field + ":"):
                return int(line.split()[1])
        raise KeyError(field)

    def cpu_ns(self):
        """CPU time of each thread so far, in nanoseconds (the scheduler's own account)."""
        threads = {}
        for task in Path(f"/proc/{self.pid}/task").iterdir():
            try:
                threads[task.name] = int((task / "schedstat").read_text().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass
        return threads

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(self.pid, signal.SIGKILL)
            self.proc.wait()


def kinetra(**kw):
    return Run([ARGS.build / "src/kinetra"], **kw)


def bare(**kw):
    return Run([ARGS.build / "bench/bare_dialog"], **kw)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click_twips(window, left, top, width, height):
    """Clicks the middle of a control given by its design place and size."""
    x, y = (left + width / 2) / TWIPS, (top + height / 2) / TWIPS
    xdotool("mousemove", "--sync", "--window", window, int(x), int(y), "click", "1")


def wait_for(what, ready, timeout=60):
    """Polls ready() ten times a second until it holds; fails past the timeout, saying what."""
    deadline = time.monotonic() + timeout
    while not ready():
        if time.monotonic() > deadline:
            raise RuntimeError(f"waited {timeout} s for {what}")
        time.sleep(0.1)


def focused(window):
    """Whether the window has the keyboard focus, so that it takes the keys and clicks sent."""
    out = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return out.stdout.strip() == str(window)


def wait_focus(window):
    wait_for(f"window {window} to take the focus", lambda: focused(window))


def wait_at_rest(window, seconds=1.0):
    """Waits until the window is drawn and its picture stays the same for the given seconds
    (an animation has ended, a form has painted)."""
    state = {"picture": None, "since": time.monotonic()}

    def at_rest():
        shot = subprocess.run(["import", "-window", str(window), "rgb:-"], capture_output=True)
        if shot.returncode != 0 or shot.stdout != state["picture"]:
            state["picture"], state["since"] = shot.stdout, time.monotonic()
        return state["picture"] and time.monotonic() - state["since"] >= seconds

    wait_for(f"window {window} to come to rest", at_rest)


# --------------------------------------------------------------------------------------------
# 1, 2, 4: start-up, memory, hand-over


def startup():
    """Process start to the first window mapped, A B A B after a warm-up."""
    times = {"kinetra": [], "bare": []}
    for i in range(ARGS.runs + 1):
        for name, start in (("kinetra", kinetra), ("bare", bare)):
            run = start()
            ms = run.wait_maps(1)[0][1]
            run.stop()
            if i > 0:  # the first round warms the caches
                times[name].append(ms)
    return times


def deepest_chain(run):
    """Main window, Coulomb calculator, its visualisation, the charges in space."""
    main = run.wait_maps(2)[1][2]
    xdotool("windowactivate", "--sync", main)
    xdotool("key", "--clearmodifiers", "alt+c")  # "Ley de &Coulomb"
    calculator = run.wait_maps(3)[2][2]
    wait_focus(calculator)
    click_twips(calculator, 4800, 1560, 495, 495)  # "?"
    visualisation = run.wait_maps(4)[3][2]
    wait_focus(visualisation)
    click_twips(visualisation, 4320, 3240, 1215, 495)  # "Más"
    wait_at_rest(run.wait_maps(5)[4][2])  # the charges fly for 3.5 s, then stay


def memory():
    """Peak resident memory (VmHWM), and the splash's hand-over, A B A B after a warm-up."""
    peaks = {"kinetra": [], "bare": []}
    handover = []
    for i in range(ARGS.memory_runs + 1):
        run = kinetra()
        deepest_chain(run)
        splash, main = run.wait_maps(2)
        if i > 0:
            peaks["kinetra"].append(run.status("VmHWM"))
            handover.append(main[1] - splash[1] - HAND_OVER)
        run.stop()
        run = bare()
        wait_at_rest(run.wait_maps(1)[0][2])
        if i > 0:
            peaks["bare"].append(run.status("VmHWM"))
        run.stop()
    return peaks, handover


# --------------------------------------------------------------------------------------------
# 5: idle cost


def idle():
    """CPU time over the idle window with the main window, and with calculators open."""
    seconds = ARGS.idle_seconds
    result = {}

    def measure(run, window, label):
        # Once the window takes input, two seconds for the work of its start and of the typing to
        # pass (a text field's caret keeps blinking, so its picture never comes to rest); then
        # the idle window.
        wait_focus(window)
        time.sleep(2.0)
        before = run.cpu_ns()
        time.sleep(seconds)  # the idle window measured
        after = run.cpu_ns()
        # Threads that started meanwhile count whole; one that ended takes its time with it.
        used = sum(ns - before.get(tid, 0) for tid, ns in after.items())
        result[label] = used / 1e9 / seconds * 100

    run = bare()
    measure(run, run.wait_maps(1)[0][2], "bare Qt dialog (for comparison)")
    run.stop()

    run = kinetra()
    main = run.wait_maps(2)[1][2]
    measure(run, main, "main window")
    # The weight calculator (every 0.55 s) with a mass typed in: each tick writes the weight.
    xdotool("windowactivate", "--sync", main)
    xdotool("key", "--clearmodifiers", "alt+e")  # "P&eso"
    calculator = run.wait_maps(3)[2][2]
    wait_focus(calculator)
    xdotool("type", "--window", calculator, "--delay", "50", "75")
    measure(run, calculator, "weight calculator, mass typed (ticks every 0.55 s)")
    click_twips(calculator, 3000, 1200, 1215, 495)  # "Volver"
    wait_focus(main)  # the calculator gone, the main window takes input again
    # The heat calculator (a tick every 0.11 s) with a material chosen: each tick writes its
    # specific heat.
    xdotool("windowactivate", "--sync", main)
    xdotool("key", "--clearmodifiers", "alt+a")  # "C&alor"
    calculator = run.wait_maps(4)[3][2]
    wait_focus(calculator)
    # A click in the material box's text, then the first material by its arrow key.
    click_twips(calculator, 3480, 1800, 2655, 315)
    xdotool("key", "Down", "Return")
    measure(run, calculator, "heat calculator, material chosen (ticks every 0.11 s)")
    run.stop()
    return result


# --------------------------------------------------------------------------------------------
# 3: timing of the animations, through the accessibility tree


class Scene:
    def __init__(self, title, path, duration, last_step, pictures):
        self.title = title  # the form, as the report names it
        self.path = path  # buttons pressed from the main window to open it
        self.duration = duration  # ms from Load to the storyboard's end
        self.last_step = last_step  # ms from Load to the pictures' last step
        self.pictures = pictures  # accessible name: (last left, last top, twips of its last step)


# The end positions of the classic timelines (every Interval rounded up to whole 55 ms system
# ticks, the program's pacing), relative to each picture's container, as tests/explanations/
# check them on the manual clock. A picture that its storyboard hides at the end is compared
# where it was last seen.
SCENES = [
    Scene("Form10 accelerated motion", ["Movimiento rectilíneo uniformemente acelerado", "?"], 11825, 11770,
          # braking: its last steps are 8, 4 and 1 twips, so a pixel (15) stands for about two
          {"coche rojo y coche verde: el móvil": (6301, 1320, 7)}),
    Scene("Form12 free fall", ["Movimiento rectilíneo uniformemente acelerado", "?", "Caída libre"], 3300, 3245,
          {"pelota que cae": (2160, 2130, 59)}),  # steps of 1, 2 ... 59 twips
    Scene("Form16 velocity example", ["Velocidad", "?"], 15015, 14960,
          {"coche rojo y coche verde": (5680, 720, 40), "nube blanca": (800, 1920, 40)}),
    Scene("Form14 Coulomb visualisation", ["Ley de Coulomb", "?"], 3025, 2970,
          {"carga positiva Q": (900, 1320, 60), "carga positiva Q'": (4860, 1320, 60)}),
    Scene("Form15 charges in space", ["Ley de Coulomb", "?", "Más"], 3520, 3410,
          {"carga positiva Q1": (1020, 540, 60), "carga positiva Q2": (5220, 540, 60),
           "carga positiva Q3": (1020, 4740, 60), "carga positiva Q4": (5220, 4740, 60),
           "Q1": (660, 540, 60), "Q2": (5700, 540, 60),
           "Q3": (660, 4860, 60), "Q4": (5700, 4740, 60)}),
    Scene("Form22 gravitation visualisation", ["Ley de Newton", "?"], 4510, 4400,
          {"masa M: la Tierra": (3120, 1560, 60), "masa M': un planeta rojo y azul": (3600, 1560, 60)}),
]

# The splash's 4000 ms, paced to 73 system ticks.
HAND_OVER = 4015


def plain(text):
    return " ".join((text or "").split())


class Accessibility:
    """Kinetra's accessibility tree, seen as a screen reader sees it."""

    def __init__(self, pid):
        import pyatspi
        self.pyatspi = pyatspi
        deadline = time.monotonic() + 20
        self.app = None
        while self.app is None and time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == pid:
                        self.app = app
                except Exception:
                    pass
            time.sleep(0.2)
        if self.app is None:
            raise RuntimeError("Kinetra does not show in the accessibility tree")

    def top_window(self, title=None):
        windows = [w for w in self.app if w is not None]
        if title:
            windows = [w for w in windows if plain(w.name) == title]
        return windows[-1]

    def find(self, root, name, role=None):
        found = self.pyatspi.findDescendant(
            root, lambda a: plain(a.name) == name and (role is None or a.getRole() == role))
        if found is None:
            raise RuntimeError(f"nothing named {name!r}")
        return found

    def press(self, root, name):
        button = self.find(root, name, self.pyatspi.ROLE_PUSH_BUTTON)
        button.queryAction().doAction(0)

    def place(self, picture):
        """Left and top in twips, relative to the picture's container; None while hidden."""
        states = picture.getState()
        if not states.contains(self.pyatspi.STATE_VISIBLE):
            return None
        box = picture.queryComponent().getExtents(self.pyatspi.WINDOW_COORDS)
        if box.width <= 0:
            return None
        parent = picture.parent.queryComponent().getExtents(self.pyatspi.WINDOW_COORDS)
        return ((box.x - parent.x) * TWIPS, (box.y - parent.y) * TWIPS)


def play(scene, cpus, env):
    """Opens one animation, follows its pictures in real time, returns where each ended."""
    run = kinetra(env=env, cpus=cpus)
    try:
        run.wait_maps(2)
        a11y = Accessibility(run.pid)
        for depth, button in enumerate(scene.path, start=3):
            a11y.press(a11y.top_window(), button)
            opened = run.wait_maps(depth)[-1]
        # The form's Load starts its timers just before its window is mapped.
        window = a11y.top_window()
        pictures = {name: a11y.find(window, name, a11y.pyatspi.ROLE_IMAGE) for name in scene.pictures}
        last = {name: None for name in pictures}
        moved = {name: 0.0 for name in pictures}
        start = opened[4]  # when its window appeared
        while time.monotonic() - start < scene.duration / 1000 + 0.7:
            for name, picture in pictures.items():
                here = a11y.place(picture)
                if here is not None and here != last[name]:
                    if last[name] is not None:
                        moved[name] = (time.monotonic() - start) * 1000
                    last[name] = here
        rows = []
        for name, (left, top, step) in scene.pictures.items():
            seen = last[name]
            px = lambda twips: round(twips / TWIPS)
            off = max(abs(seen[0] / TWIPS - px(left)), abs(seen[1] / TWIPS - px(top))) if seen else None
            rows.append((name, seen, (left, top), None if off is None else round(off * TWIPS / step, 2),
                         moved[name]))
        return rows
    finally:
        run.stop()


def timing(busy):
    """Every animation in real time; on two cores that another process keeps busy if asked."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    load = []
    if busy:
        spin = "import os\nos.fork()\nwhile True: pass\n"  # two busy processes
        load.append(subprocess.Popen(["taskset", "-c", ARGS.cpus, sys.executable, "-c", spin],
                                     start_new_session=True))
    try:
        return [(scene, play(scene, ARGS.cpus, env)) for scene in SCENES]
    finally:
        for p in load:
            os.killpg(p.pid, signal.SIGTERM)
            p.wait()


# --------------------------------------------------------------------------------------------
# The test suite's time


def test_suite():
    # As the test command runs it: as many tests at once as there are cores. Three runs, the
    # median kept; the tests' own times are summed too (the suite one test after another).
    jobs = ARGS.jobs or os.cpu_count() or 1
    runs = []
    for _ in range(3):
        started = time.monotonic()
        out = subprocess.run(["ctest", "--test-dir", str(ARGS.build), "--parallel", str(jobs)],
                             capture_output=True, text=True)
        seconds = time.monotonic() - started
        times = sorted(((float(m[2]), m[1]) for m in
                        re.finditer(r"Test +#\d+: (\S+) \.+\s*\S+\s+([\d.]+) sec", out.stdout)),
                       reverse=True)
        failed = re.findall(r"\d+ - (\S+) \(", out.stdout.split("tests failed out of")[-1])
        runs.append((seconds, out.returncode == 0, sum(t for t, _ in times), times[:3], failed))
    runs.sort()
    seconds, passed, serial, slowest, _ = runs[1]
    for run in runs:
        if run[4]:
            print("failed:", ", ".join(run[4]), flush=True)
    return seconds, all(r[1] for r in runs), jobs, serial, slowest


# --------------------------------------------------------------------------------------------
# The report


def machine():
    cpu = "?"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    mem = int(Path("/proc/meminfo").read_text().split()[1]) // 1024
    try:
        debian = Path("/etc/debian_version").read_text().strip()
    except FileNotFoundError:
        debian = "?"
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6widgets6"],
                        capture_output=True, text=True).stdout or "?"
    load = os.getloadavg()[2]  # what else the machine was doing meanwhile
    return (f"{cpu}, {os.cpu_count()} logical CPUs, {mem} MiB; Linux {platform.release()}, "
            f"Debian {debian}, Qt {qt}; Xvfb {ARGS.screen} with openbox; load average over the "
            f"last 15 minutes {load:.1f}")


def verdict(ok):
    return "met" if ok else "**missed**"


def write_report(start_ms, peaks, handover, timings, cpu, suite):
    med = statistics.median
    k_start, b_start = med(start_ms["kinetra"]), med(start_ms["bare"])
    k_mem, b_mem = med(peaks["kinetra"]), med(peaks["bare"])
    lines = [
        "# Performance",
        "",
        f"Measured by `bench/run` on {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC.",
        "",
        f"Machine: {machine()}.",
        "",
        "Kinetra (RelWithDebInfo) is measured against a bare Qt Widgets program with one small dialog",
        "(bench/bare_dialog.cpp), built beside it with the same compiler, flags and Qt, the two",
        f"alternating A B A B after a warm-up round; figures are medians. Every program runs under a",
        "session bus, as on a desktop.",
        "",
        "## Start-up and memory",
        "",
        "| | Kinetra | bare Qt | ratio | goal | |",
        "|---|---|---|---|---|---|",
        f"| start-up: process start to the first window mapped (ms), {len(start_ms['kinetra'])} runs each "
        f"| {k_start:.1f} | {b_start:.1f} | {k_start / b_start:.2f} | ≤ 1.10 | {verdict(k_start / b_start <= 1.10)} |",
        f"| peak resident memory (VmHWM, MiB), {len(peaks['kinetra'])} runs each; Kinetra with the main "
        f"window, the Coulomb calculator, its visualisation and the charges in space open "
        f"| {k_mem / 1024:.1f} | {b_mem / 1024:.1f} | {k_mem / b_mem:.2f} | ≤ 1.3 | {verdict(k_mem / b_mem <= 1.3)} |",
        "",
        f"Start-up, every run (ms): Kinetra {', '.join(f'{t:.1f}' for t in start_ms['kinetra'])}; "
        f"bare Qt {', '.join(f'{t:.1f}' for t in start_ms['bare'])}.",
        "",
        "## Hand-over from the splash",
        "",
        f"The main window's appearance, after the splash's, in milliseconds from {HAND_OVER} (its 4000 ms "
        "paced to whole 55 ms system ticks) "
        f"({len(handover)} runs): median {med(handover):+.1f}, from {min(handover):+.1f} to "
        f"{max(handover):+.1f}; goal within ±15: {verdict(all(abs(h) <= 15 for h in handover))}.",
        "",
        "## Animations",
        "",
        "Each animation is opened from the main window, as a user opens it, and played in real time;",
        "its moving pictures are followed through the accessibility tree until the storyboard has",
        "ended. The table gives where each picture ended (the last place it was seen, in twips from",
        "its container) against the end of its classic timeline (every Interval rounded up to whole",
        "55 ms system ticks, the program's pacing), as tests/explanations/ check it, and the",
        "difference in ticks of that picture's step. \"Busy\" runs Kinetra on two CPUs",
        f"({ARGS.cpus}) that two busy-looping processes share with it. Goal: 0 ticks idle, at most one",
        "busy.",
        "",
        "| animation | picture | timeline's end, twips (px) | idle: ended at (px) | ticks "
        "| last step seen (ms; timeline) | busy: ended at (px) | ticks | last step seen (ms) |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    idle_rows, busy_rows = timings
    worst = {"idle": 0.0, "busy": 0.0}
    for (scene, rows), (_, busy) in zip(idle_rows, busy_rows):
        for (name, seen, end, ticks, moved), (_, bseen, _, bticks, bmoved) in zip(rows, busy):
            for label, t in (("idle", ticks), ("busy", bticks)):
                worst[label] = max(worst[label], float("inf") if t is None else abs(t))
            fmt = lambda p: "not seen" if p is None else f"{p[0] / TWIPS:.0f}, {p[1] / TWIPS:.0f}"
            tk = lambda t: "—" if t is None else f"{t:g}"
            lines.append(f"| {scene.title} | {name} | {end[0]}, {end[1]} ({fmt(end)}) | {fmt(seen)} "
                         f"| {tk(ticks)} | {moved:.0f}; {scene.last_step} | {fmt(bseen)} | {tk(bticks)} "
                         f"| {bmoved:.0f} |")
    lines += [
        "",
        f"Worst difference: {worst['idle']:g} ticks idle ({verdict(worst['idle'] == 0)}), "
        f"{worst['busy']:g} busy ({verdict(worst['busy'] <= 1)}). Places are read in pixels (a twip",
        "position shows on its nearest pixel). Times are from the window's appearance, which follows",
        "the form's Load by a few milliseconds, and include the accessibility tree's delay.",
        "",
        "## Idle cost",
        "",
        f"CPU time of every thread over {ARGS.idle_seconds} s, as a share of one CPU.",
        "",
        "| open | CPU | goal | |",
        "|---|---|---|---|",
    ]
    for label, share in cpu.items():
        goal = 0.1 if label == "main window" else 0.5 if "calculator" in label else None
        lines.append(f"| {label} | {share:.3f} % | {'' if goal is None else f'≤ {goal} %'} "
                     f"| {'' if goal is None else verdict(share <= goal)} |")
    seconds, passed, jobs, serial, slowest = suite
    lines += [
        "",
        "## Test suite",
        "",
        f"`ctest --parallel {jobs}` ran the whole suite, every storyboard included, on the manual "
        f"clock in {seconds:.1f} s, the median of three runs ({'all passed' if passed else '**some failed**'}); "
        f"goal under 10 s: {verdict(seconds < 10)}. One after another the tests take {serial:.1f} s. "
        "Slowest: " + ", ".join(f"{n} {s:.2f} s" for s, n in slowest) + ".",
        "",
    ]
    ARGS.out.write_text("\n".join(lines))
    print("\n".join(lines))


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--out", type=Path, default=ROOT / "docs/performance.md")
    parser.add_argument("--runs", type=int, default=21, help="start-up runs of each program")
    parser.add_argument("--memory-runs", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--cpus", default="0,1", help="the two CPUs of the busy timing run")
    parser.add_argument("--screen", default="1024x768")
    parser.add_argument("--jobs", type=int, help="tests at once in the suite's timing (default: every core)")
    parser.add_argument("--only", help="one part: startup, memory, timing, idle, tests")
    ARGS = parser.parse_args()

    if ARGS.only:
        part = {"startup": startup, "memory": memory, "idle": idle, "tests": test_suite,
                "timing": lambda: (timing(False), timing(True))}[ARGS.only]
        print(part())
        return
    print("start-up ...", flush=True)
    start_ms = startup()
    print("memory and hand-over ...", flush=True)
    peaks, handover = memory()
    print("animations, idle machine ...", flush=True)
    idle_timing = timing(False)
    print("animations, busy machine ...", flush=True)
    busy_timing = timing(True)
    print("idle cost ...", flush=True)
    cpu = idle()
    print("test suite ...", flush=True)
    suite = test_suite()
    write_report(start_ms, peaks, handover, (idle_timing, busy_timing), cpu, suite)


if __name__ == "__main__":
    main()
