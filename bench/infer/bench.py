#!/usr/bin/python3
"""Driver behind run.sh: makes the medium voice and its 40-phoneme sentence, runs the three
runtimes on 1 and 4 threads, prints the table, the profile and the output differences."""
import argparse
import json
import os
import statistics
import subprocess
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
PYTHON = "/usr/bin/python3"
ORT_PACKAGE = "onnxruntime-node@1.20.1"
PHONEMES = 40
SAMPLE_RATE = 22050


def run_json(cmd, env=None):
    done = subprocess.run(cmd, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        raise RuntimeError(f"{os.path.basename(cmd[1] if cmd[0] in (PYTHON, 'node') else cmd[0])}"
                           f" failed:\n{done.stderr.strip()[-2000:]}")
    return json.loads(done.stdout.strip().splitlines()[-1])


def prepare_voice(scratch, seed):
    model = os.path.join(scratch, f"medium-seed{seed}.onnx")
    case = os.path.join(scratch, f"medium-seed{seed}", f"len_{PHONEMES}")
    if not (os.path.exists(model) and os.path.exists(os.path.join(case, "output.npy"))):
        print(f"making {model} ...", flush=True)
        subprocess.run([PYTHON, os.path.join(ROOT, "tools", "voices", "make_voice.py"),
                        "--shape", "medium", "--seed", str(seed), "--out", model,
                        "--cases", os.path.dirname(case), "--lengths", str(PHONEMES)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return model, case


def prepare_ort(scratch):
    prefix = os.path.join(scratch, "npm")
    modules = os.path.join(prefix, "node_modules")
    if not os.path.isdir(os.path.join(modules, "onnxruntime-node")):
        print(f"npm install {ORT_PACKAGE} into {prefix} ...", flush=True)
        os.makedirs(prefix, exist_ok=True)
        # --ignore-scripts: the install script fetches GPU binaries and fails offline; the CPU
        # binaries ship inside the package.
        subprocess.run(["npm", "install", "--prefix", prefix, ORT_PACKAGE, "--ignore-scripts",
                        "--no-audit", "--no-fund", "--no-save"], check=True,
                       stdout=subprocess.DEVNULL)
    return modules


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--threads", default="1,4")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    scratch = os.path.join(os.path.abspath(args.build), "bench-infer")
    os.makedirs(scratch, exist_ok=True)
    model, case = prepare_voice(scratch, args.seed)
    modules = prepare_ort(scratch)
    ours_bin = os.path.join(os.path.abspath(args.build), "bench", "infer", "pofo_bench_infer")
    have_ours = os.access(ours_bin, os.X_OK)
    if not have_ours:
        print(f"note: {ours_bin} not built; our runtime is left out")

    reference = np.load(os.path.join(case, "output.npy"))
    audio_s = reference.shape[-1] / SAMPLE_RATE
    names = ("input", "input_lengths", "scales")
    ins = [f"{n}={os.path.join(case, n + '.npy')}" for n in names]
    print(f"model {os.path.basename(model)} ({os.path.getsize(model) / 1e6:.1f} MB), "
          f"{PHONEMES} phonemes -> {reference.shape[-1]} samples = {audio_s:.3f} s at "
          f"{SAMPLE_RATE} Hz; noise off; median of {args.reps} runs after a warm-up; "
          f"{os.cpu_count()} CPUs")

    results = {}  # (runtime, threads) -> {"ms": median, "min": ..., "out": array}
    profile = None
    gmac = None
    for threads in [int(t) for t in args.threads.split(",")]:
        runners = {}
        if have_ours:
            runners["ours"] = [ours_bin, model, "--threads", str(threads), "--reps",
                               str(args.reps)] + sum([["--in", i] for i in ins], []) + \
                              (["--profile"] if threads == 1 else [])
        runners["onnxruntime"] = ["node", os.path.join(HERE, "ort_run.cjs"), model,
                                  "--threads", str(threads), "--reps", str(args.reps)] + \
            sum([["--in", i] for i in ins], [])
        runners["torch"] = [PYTHON, os.path.join(HERE, "torch_bench.py"), "--seed",
                            str(args.seed), "--threads", str(threads), "--reps",
                            str(args.reps), "--case", case]
        for name, cmd in runners.items():
            out_dir = os.path.join(scratch, f"out-{name}-{threads}")
            os.makedirs(out_dir, exist_ok=True)
            out_file = os.path.join(out_dir, "output.npy")
            cmd = cmd + ["--out", out_dir if name == "onnxruntime" else out_file]
            env = dict(os.environ, NODE_PATH=modules)
            try:
                res = run_json(cmd, env)
            except RuntimeError as e:
                print(f"{name} on {threads} thread(s): {e}")
                continue
            results[(name, threads)] = {"ms": statistics.median(res["run_ms"]),
                                        "min": min(res["run_ms"]), "out": np.load(out_file)}
            if "profile" in res:
                profile = res["profile"]
            gmac = res.get("conv_gmac", gmac)

    if gmac:
        print(f"convolutions: {gmac:.2f} G multiply-adds per run; GFLOP/s below counts "
              "2 FLOP each over the whole run time")
    print(f"\n{'runtime':<12}{'threads':>8}{'median ms':>12}{'min ms':>10}{'RTF':>9}"
          f"{'GFLOP/s':>9}")
    for (name, threads), r in results.items():
        rate = f"{2 * gmac / r['ms'] * 1e3:>9.1f}" if gmac else ""
        print(f"{name:<12}{threads:>8}{r['ms']:>12.1f}{r['min']:>10.1f}"
              f"{r['ms'] / 1e3 / audio_s:>9.4f}{rate}")
    print()
    for threads in sorted({t for _, t in results}):
        ours = results.get(("ours", threads))
        for other in ("onnxruntime", "torch"):
            theirs = results.get((other, threads))
            if ours and theirs:
                print(f"ours/{other} on {threads} thread(s): {ours['ms'] / theirs['ms']:.2f}")

    print("\noutputs, max abs difference against PyTorch's reference "
          f"(make_voice.py, 1 thread, shape {list(reference.shape)}):")
    for (name, threads), r in results.items():
        out = r["out"]
        diff = (f"{np.abs(out - reference).max():.3g}" if out.shape == reference.shape
                else f"shape {list(out.shape)} differs")
        print(f"  {name:<12}{threads:>2} thread(s): {diff}")
    if ("ours", 1) in results and ("onnxruntime", 1) in results:
        a, b = results[("ours", 1)]["out"], results[("onnxruntime", 1)]["out"]
        if a.shape == b.shape:
            print(f"  ours vs onnxruntime, 1 thread: {np.abs(a - b).max():.3g}")

    if profile:
        total = sum(p["ms"] for p in profile)
        print(f"\nour runtime, 1 thread, time per operator type (profiled runs, "
              f"{total:.1f} ms per run in total):")
        for p in profile[:15]:
            print(f"  {p['op']:<18}{p['ms']:>9.2f} ms {100 * p['ms'] / total:>5.1f}%  "
                  f"{p['calls']:>6.0f} calls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
