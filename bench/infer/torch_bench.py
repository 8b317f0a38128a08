#!/usr/bin/python3
"""Times PyTorch on the voice that make_voice.py exported, for bench/infer/run.sh.

  torch_bench.py --shape medium --seed S --threads N --reps R --case DIR [--out FILE.npy]

Rebuilds the voice from its seed (the weights are a function of shape and seed), feeds the
case's .npy inputs and prints one JSON line with each timed run after one warm-up and the
convolutions' multiply-adds per run.
"""
import argparse
import json
import os
import sys
import time

import numpy as np
import torch

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "voices"))
from vits.synthesizer import build_voice  # noqa: E402


def conv_macs(model, feeds):
    """Multiply-adds in the convolutions of one run: nearly all of a VITS voice's work."""
    total = 0

    def count(module, inputs, output):
        nonlocal total
        if isinstance(module, torch.nn.ConvTranspose1d):
            total += inputs[0].numel() * module.out_channels * module.kernel_size[0]
        else:
            total += output.numel() * module.in_channels // module.groups * module.kernel_size[0]

    hooks = [m.register_forward_hook(count) for m in model.modules()
             if isinstance(m, (torch.nn.Conv1d, torch.nn.ConvTranspose1d))]
    with torch.inference_mode():
        model(*feeds)
    for h in hooks:
        h.remove()
    return total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shape", default="medium")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--threads", type=int, default=1)
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--case", required=True)
    parser.add_argument("--out")
    args = parser.parse_args()

    torch.set_num_interop_threads(1)
    torch.set_num_threads(1)  # build exactly as make_voice.py did
    model = build_voice(args.shape, args.seed)
    torch.set_num_threads(args.threads)

    feeds = [torch.from_numpy(np.load(os.path.join(args.case, f"{name}.npy")))
             for name in ("input", "input_lengths", "scales")]
    times = []
    with torch.inference_mode():
        output = model(*feeds)
        for _ in range(args.reps):
            start = time.perf_counter()
            output = model(*feeds)
            times.append((time.perf_counter() - start) * 1e3)
    if args.out:
        np.save(args.out, output.numpy())
    print(json.dumps({"run_ms": times, "conv_gmac": conv_macs(model, feeds) / 1e9}))


if __name__ == "__main__":
    main()
