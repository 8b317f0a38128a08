#!/usr/bin/python3
"""Driver behind run.sh: times whole headless launches of pofo, cold and warm, in pairs."""
import argparse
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


def run(pofo, data_dir, script):
    """Wall seconds and CPU seconds (user + system) of one whole process."""
    path = os.path.join(data_dir, "bench-script.txt")
    with open(path, "w") as f:
        f.write(script)
    cmd = [pofo, "--headless", "--seed", "7", "--data-dir", data_dir, "--script", path,
           "--set", f"backendUrl={OFFLINE}", "--set", f"gameDataUrl={OFFLINE}",
           "--set", f"codesUrl={OFFLINE}/codes.csv", "--set", f"probeUrl={OFFLINE}/probe"]
    before = os.times()
    start = time.perf_counter()
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    wall = time.perf_counter() - start
    after = os.times()
    if done.returncode != 0:
        raise RuntimeError(f"pofo exited {done.returncode}: {done.stderr[-1500:]}")
    cpu = (after.children_user - before.children_user) + (after.children_system - before.children_system)
    return wall, cpu


def describe(name, samples):
    walls = [w * 1e3 for w, _ in samples]
    cpus = [c * 1e3 for _, c in samples]
    print(f"  {name:<34} median {statistics.median(walls):7.1f} ms  [{min(walls):6.1f} - "
          f"{max(walls):6.1f}]  CPU median {statistics.median(cpus):6.1f} ms")
    return statistics.median(walls)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pofo", required=True)
    parser.add_argument("--pairs", type=int, default=15)
    args = parser.parse_args()
    if not os.access(args.pofo, os.X_OK):
        print(f"{args.pofo} is not built", file=sys.stderr)
        return 1

    first_frame = "frames 1\nquit\n"
    root = tempfile.mkdtemp(prefix="pofo-launch-bench-")
    try:
        # The warm folder: one run long enough for the sound worker to render and cache every
        # sound the game asks for.
        warm = os.path.join(root, "warm")
        os.makedirs(warm)
        run(args.pofo, warm, "advance 20\nquit\n")
        cached = len(os.listdir(os.path.join(warm, "cache", "sounds")))
        print(f"pofo {args.pofo}; {os.cpu_count()} CPUs; {args.pairs} interleaved pairs; "
              f"warm folder holds {cached} cached sounds; load average before: {load_average()}")

        cold_runs, warm_runs, shot_runs = [], [], []
        for i in range(args.pairs):
            cold = os.path.join(root, f"cold-{i}")
            os.makedirs(cold)
            pair = [("cold", cold), ("warm", warm)]
            for kind, folder in (pair if i % 2 == 0 else pair[::-1]):
                (cold_runs if kind == "cold" else warm_runs).append(run(args.pofo, folder, first_frame))
            shot_dir = os.path.join(root, f"shot-{i}")
            os.makedirs(shot_dir)
            shot = os.path.join(shot_dir, "first.png")
            shot_runs.append(run(args.pofo, shot_dir, f"frames 1\nscreenshot {shot}\nquit\n"))
        print(f"load average after: {load_average()}")
        print("whole process, exec to exit:")
        c = describe("cold: fresh data folder, 1 frame", cold_runs)
        w = describe("warm: filled sound cache, 1 frame", warm_runs)
        describe("cold, 1 frame drawn to a screenshot", shot_runs)
        diffs = sorted((a[0] - b[0]) * 1e3 for a, b in zip(cold_runs, warm_runs))
        print(f"  cold - warm, pair by pair: median {statistics.median(diffs):.1f} ms "
              f"[{diffs[0]:.1f} - {diffs[-1]:.1f}]")
        print(f"targets: cold <= 150 ms: {'yes' if c <= 150 else 'NO'}; "
              f"warm <= 100 ms: {'yes' if w <= 100 else 'NO'}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
