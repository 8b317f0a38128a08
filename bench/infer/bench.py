#!/usr/bin/python3
"""Driver behind run.sh: makes the medium voice and its 40-phoneme sentence, runs our runtime
and ONNX Runtime interleaved in pairs on 1 and 4 threads (ours also forced to AVX2 on an
AVX-512 machine), PyTorch once for reference, and prints the CPU's vector extensions, the
medians, the pair-by-pair ratios, CPU time against wall time, the output differences and our
per-operator profile."""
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


def vector_extensions():
    """The CPU's SIMD flags as the kernel reports them, e.g. 'avx2 fma avx512f ...'."""
    wanted = ("sse4_2", "avx", "avx2", "fma", "avx512f", "avx512dq", "avx512bw", "avx512vl",
              "avx512_vnni", "avx512_bf16")
    model = "?"
    flags = set()
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name") and model == "?":
                model = line.split(":", 1)[1].strip()
            if line.startswith("flags"):
                flags = set(line.split(":", 1)[1].split())
                break
    return model, " ".join(w for w in wanted if w in flags)


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--reps", type=int, default=3)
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
    try:
        import torch  # noqa: F401
        have_torch = True
    except ImportError:
        have_torch = False
        print("note: python3-torch is not installed; PyTorch's timing is left out")

    reference = np.load(os.path.join(case, "output.npy"))
    audio_s = reference.shape[-1] / SAMPLE_RATE
    names = ("input", "input_lengths", "scales")
    ins = [f"{n}={os.path.join(case, n + '.npy')}" for n in names]
    cpu_model, extensions = vector_extensions()
    print(f"CPU: {cpu_model}, {os.cpu_count()} CPUs; vector extensions: {extensions}")
    print(f"model {os.path.basename(model)} ({os.path.getsize(model) / 1e6:.1f} MB), "
          f"{PHONEMES} phonemes -> {reference.shape[-1]} samples = {audio_s:.3f} s at "
          f"{SAMPLE_RATE} Hz; noise off")
    print(f"{args.pairs} interleaved pairs per thread count, each process timing {args.reps} "
          f"runs after a warm-up (its median is the pair's value); load average before: "
          f"{load_average()}")

    def ours_cmd(threads, extra=()):
        return [ours_bin, model, "--threads", str(threads), "--reps", str(args.reps)] + \
            sum([["--in", i] for i in ins], []) + list(extra)

    def ort_cmd(threads, extra=()):
        return ["node", os.path.join(HERE, "ort_run.cjs"), model, "--threads", str(threads),
                "--reps", str(args.reps)] + sum([["--in", i] for i in ins], []) + list(extra)

    env = dict(os.environ, NODE_PATH=modules)
    env.pop("POFO_INFER_ISA", None)
    runners = {}  # name -> (command builder, environment)
    if have_ours:
        runners["ours"] = (ours_cmd, env)
    runners["onnxruntime"] = (ort_cmd, env)
    best_isa = None
    if have_ours:
        best_isa = run_json(ours_cmd(1, ["--reps", "1"]), env).get("isa")
        if best_isa == "avx512":
            runners["ours-avx2"] = (ours_cmd, dict(env, POFO_INFER_ISA="avx2"))
    if best_isa:
        print(f"our kernels: {best_isa}" + (" (ours-avx2: POFO_INFER_ISA=avx2)"
                                            if "ours-avx2" in runners else ""))

    outputs = {}  # (runner, threads) -> array
    table = {}    # (runner, threads) -> {"ms": [per pair], "cpu": [...], "wall": [...]}
    for threads in [int(t) for t in args.threads.split(",")]:
        order = list(runners)
        for pair in range(args.pairs):
            # Alternate which runtime goes first, so neither always runs on a cooler machine.
            for name in (order if pair % 2 == 0 else order[::-1]):
                build, run_env = runners[name]
                extra = []
                if pair == 0:
                    out_dir = os.path.join(scratch, f"out-{name}-{threads}")
                    os.makedirs(out_dir, exist_ok=True)
                    out_file = os.path.join(out_dir, "output.npy")
                    extra = ["--out", out_dir if name == "onnxruntime" else out_file]
                try:
                    res = run_json(build(threads, extra), run_env)
                except RuntimeError as e:
                    print(f"{name} on {threads} thread(s): {e}")
                    continue
                if pair == 0:
                    outputs[(name, threads)] = np.load(out_file)
                row = table.setdefault((name, threads), {"ms": [], "cpu": [], "wall": []})
                row["ms"].append(statistics.median(res["run_ms"]))
                row["cpu"].append(res.get("cpu_ms", float("nan")))
                row["wall"].append(sum(res["run_ms"]))
                if "first_ms" in res:
                    row.setdefault("first", []).append(res["first_ms"])
                    row.setdefault("first_run", []).append(res["first_run_ms"])
    torch_ms = {}
    if have_torch:
        for threads in [int(t) for t in args.threads.split(",")]:
            out_file = os.path.join(scratch, f"out-torch-{threads}.npy")
            cmd = [PYTHON, os.path.join(HERE, "torch_bench.py"), "--seed", str(args.seed),
                   "--threads", str(threads), "--reps", str(args.reps), "--case", case,
                   "--out", out_file]
            try:
                res = run_json(cmd, env)
            except RuntimeError as e:
                print(f"torch on {threads} thread(s): {e}")
                continue
            torch_ms[threads] = statistics.median(res["run_ms"])
            outputs[("torch", threads)] = np.load(out_file)
    print(f"load average after: {load_average()}")

    print(f"\n{'runtime':<13}{'threads':>8}{'median ms':>11}{'min ms':>9}{'max ms':>9}"
          f"{'RTF':>8}{'CPU/wall':>10}")
    for (name, threads), r in table.items():
        med, lo, hi = summary(r["ms"])
        cpu_wall = sum(r["cpu"]) / sum(r["wall"])
        print(f"{name:<13}{threads:>8}{med:>11.1f}{lo:>9.1f}{hi:>9.1f}{med / 1e3 / audio_s:>8.4f}"
              f"{cpu_wall:>10.2f}")
    for threads, ms in torch_ms.items():
        print(f"{'torch':<13}{threads:>8}{ms:>11.1f}{'':>18}{ms / 1e3 / audio_s:>8.4f}"
              f"{'(1 process)':>10}")

    print("\npair by pair, ours / onnxruntime (median [min - max]); CPU time over the timed runs "
          "against threads x wall time:")
    for threads in sorted({t for _, t in table}):
        theirs = table.get(("onnxruntime", threads))
        for name in ("ours", "ours-avx2"):
            mine = table.get((name, threads))
            if not (mine and theirs):
                continue
            ratios = [a / b for a, b in zip(mine["ms"], theirs["ms"])]
            med, lo, hi = summary(ratios)
            cpu, wall = sum(mine["cpu"]), sum(mine["wall"])
            limit = threads * wall * 1.05
            print(f"  {name:<10} {threads} thread(s): {med:.3f} [{lo:.3f} - {hi:.3f}] over "
                  f"{len(ratios)} pairs; CPU {cpu / 1e3:.2f} s for {wall / 1e3:.2f} s wall "
                  f"({'within' if cpu <= limit else 'OVER'} {threads} x wall + 5 %)")

    print("\nour first run on a fresh worker (median [min - max] ms): from creation to the output "
          "(weights are packed as the worker starts), the run alone, a later run")
    for (name, threads), r in table.items():
        if "first" not in r:
            continue
        parts = [summary(r[k]) for k in ("first", "first_run", "ms")]
        print(f"  {name:<10} {threads} thread(s): " +
              ", ".join(f"{m:.1f} [{lo:.1f} - {hi:.1f}]" for m, lo, hi in parts))

    print("\noutputs, max abs difference against PyTorch's reference "
          f"(make_voice.py, 1 thread, shape {list(reference.shape)}):")
    for (name, threads), out in sorted(outputs.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        diff = (f"{np.abs(out - reference).max():.3g}" if out.shape == reference.shape
                else f"shape {list(out.shape)} differs")
        print(f"  {name:<12}{threads:>2} thread(s): {diff}")

    if have_ours:
        prof = run_json(ours_cmd(1, ["--profile"]), env).get("profile", [])
        total = sum(p["ms"] for p in prof)
        print(f"\nour runtime, 1 thread, time per operator type (profiled runs, "
              f"{total:.1f} ms per run in total):")
        for p in prof[:12]:
            print(f"  {p['op']:<18}{p['ms']:>9.2f} ms {100 * p['ms'] / total:>5.1f}%  "
                  f"{p['calls']:>6.0f} calls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
