#!/usr/bin/python3
"""Driver behind run.sh: times whole headless launches of pofo to their first drawn frame,
cold and warm, in interleaved pairs (and against a baseline build when given one)."""
import argparse
import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

OFFLINE = "http://127.0.0.1:1"


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


class Run:
    """One whole process: exec to its first drawn frame (the screenshot written, read from
    the `monotonic` script command's mark), exec to exit, and CPU time."""

    def __init__(self, pofo, data_dir, script, settings=()):
        path = os.path.join(data_dir, "bench-script.txt")
        with open(path, "w") as f:
            f.write(script)
        cmd = [pofo, "--headless", "--seed", "7", "--data-dir", data_dir, "--script", path,
               "--set", f"backendUrl={OFFLINE}", "--set", f"gameDataUrl={OFFLINE}",
               "--set", f"codesUrl={OFFLINE}/codes.csv", "--set", f"probeUrl={OFFLINE}/probe"]
        for s in settings:
            cmd += ["--set", s]
        before = os.times()
        start_ms = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.exit_ms = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3 - start_ms
        after = os.times()
        if done.returncode != 0:
            raise RuntimeError(f"pofo exited {done.returncode}: {done.stderr[-1500:]}")
        self.cpu_ms = ((after.children_user - before.children_user) +
                       (after.children_system - before.children_system)) * 1e3
        marks = [float(line.split()[1]) for line in done.stdout.splitlines() if line.startswith("monotonic ")]
        # A build from before the `monotonic` command gives none: only its exit time counts.
        self.marks_ms = [m - start_ms for m in marks]
        self.first_frame_ms = self.marks_ms[0] if marks else None


def run(pofo, data_dir, script, settings=()):
    return Run(pofo, data_dir, script, settings)


def median_line(name, values, unit="ms"):
    return (f"  {name:<44} median {statistics.median(values):7.1f} {unit}  "
            f"[{min(values):6.1f} - {max(values):6.1f}]")


def describe(name, runs):
    print(median_line(name + ": exec to exit", [r.exit_ms for r in runs]) +
          f"  CPU median {statistics.median(r.cpu_ms for r in runs):6.1f} ms")
    if any(r.first_frame_ms is None for r in runs):
        return None
    print(median_line(name + ": exec to first frame", [r.first_frame_ms for r in runs]))
    return statistics.median(r.first_frame_ms for r in runs)


def fill_warm(pofo, folder, shot):
    """A run that draws the first frame, lets the workers draw and store the rest, and lets
    the sound worker render every sound the game asks for."""
    os.makedirs(folder)
    run(pofo, folder, f"frames 1\nscreenshot {shot}\nscreenshot {shot}\nadvance 20\nhold 1\nquit\n")
    cache = os.path.join(folder, "cache")
    count = lambda sub: len(os.listdir(os.path.join(cache, sub))) if os.path.isdir(os.path.join(cache, sub)) else 0
    return count("sounds"), count("pictures")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pofo", required=True)
    parser.add_argument("--baseline", help="another pofo build to interleave with (before/after)")
    parser.add_argument("--pairs", type=int, default=15)
    args = parser.parse_args()
    builds = [("new", args.pofo)] + ([("base", args.baseline)] if args.baseline else [])
    for _, pofo in builds:
        if not os.access(pofo, os.X_OK):
            print(f"{pofo} is not built", file=sys.stderr)
            return 1

    # Headless runs draw only for screenshots unless told to draw every frame, as a window does.
    first_frame = "frames 1\nmonotonic\nscreenshot {shot}\nquit\n"
    drawing = ("headlessDrawing=1",)
    # A screenshot of a frame whose pictures are all drawn: the time between the marks.
    steady_shot = "frames 1\nscreenshot {shot}\nmonotonic\nscreenshot {shot}\nmonotonic\nquit\n"
    root = tempfile.mkdtemp(prefix="pofo-launch-bench-")
    try:
        warm = {}
        for name, pofo in builds:
            folder = os.path.join(root, f"warm-{name}")
            sounds, pictures = fill_warm(pofo, folder, os.path.join(root, f"fill-{name}.png"))
            warm[name] = folder
            print(f"{name}: {pofo}; warm folder holds {sounds} sounds and {pictures} pictures")
        print(f"{os.cpu_count()} CPUs; {args.pairs} interleaved rounds; load average before: {load_average()}")

        # Before/after: both builds run the same script (the first frame drawn for a
        # screenshot, then quit), timed exec to exit, since the baseline may lack the marks.
        before_after = "frames 1\nscreenshot {shot}\nquit\n"
        results = {(name, kind): [] for name, _ in builds for kind in ("cold", "warm", "shot", "cold-ba", "warm-ba")}
        shots = {}
        for i in range(args.pairs):
            order = [("new", args.pofo, kind) for kind in ("cold", "warm")]
            order += [(name, pofo, kind + "-ba") for name, pofo in builds for kind in ("cold", "warm")] if args.baseline else []
            if i % 2:
                order.reverse()
            for name, pofo, kind in order:
                folder = warm[name] if kind.startswith("warm") else os.path.join(root, f"cold-{name}-{kind}-{i}")
                os.makedirs(folder, exist_ok=True)
                shot = os.path.join(root, f"{name}-{kind}-{i}.png")
                if kind.endswith("-ba"):
                    results[(name, kind)].append(run(pofo, folder, before_after.format(shot=shot)))
                else:
                    results[(name, kind)].append(run(pofo, folder, first_frame.format(shot=shot), drawing))
                shots.setdefault((name, kind), shot)
            r = run(args.pofo, warm["new"], steady_shot.format(shot=os.path.join(root, "new-steady.png")))
            r.first_frame_ms = r.marks_ms[1] - r.marks_ms[0]
            results[("new", "shot")].append(r)
        print(f"load average after: {load_average()}")

        medians = {}
        print("new, whole process, every frame drawn (headlessDrawing=1):")
        for kind, label in (("cold", "cold: fresh data folder"), ("warm", "warm: filled caches")):
            medians[("new", kind)] = describe(label, results[("new", kind)])
        print(median_line("screenshot of a drawn frame", [r.first_frame_ms for r in results[("new", "shot")]]))
        if args.baseline:
            print("before/after, whole process, first frame drawn for a screenshot, exec to exit:")
            for name, _ in builds:
                for kind in ("cold", "warm"):
                    describe(f"{name} {kind}", results[(name, kind + "-ba")])
            for kind in ("cold", "warm"):
                diffs = sorted(a.exit_ms - b.exit_ms
                               for a, b in zip(results[("new", kind + "-ba")], results[("base", kind + "-ba")]))
                print(f"  {kind}: new - base, pair by pair: median {statistics.median(diffs):.1f} ms "
                      f"[{diffs[0]:.1f} - {diffs[-1]:.1f}]")
        # The first frame must look as it did: the same PNG bytes cold, warm and drawn on the
        # main thread alone without the picture cache.
        reference = os.path.join(root, "reference.png")
        folder = os.path.join(root, "reference")
        os.makedirs(folder)
        run(args.pofo, folder, first_frame.format(shot=reference), drawing + ("drawingThreads=0", "pictureCacheDir="))
        compare = [("new", "cold"), ("new", "warm")] + ([("base", "cold-ba")] if args.baseline else [])
        for key in compare:
            same = filecmp.cmp(reference, shots[key], shallow=False)
            print(f"  first frame {key[0]} {key[1]} vs drawn on the main thread uncached: "
                  f"{'identical' if same else 'DIFFERENT'}")
        c, w = medians[("new", "cold")], medians[("new", "warm")]
        print(f"targets (exec to first frame): cold <= 150 ms: {'yes' if c <= 150 else 'NO'}; "
              f"warm <= 100 ms: {'yes' if w <= 100 else 'NO'}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
