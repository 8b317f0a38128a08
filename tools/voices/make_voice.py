#!/usr/bin/python3
"""Builds a seeded random VITS voice, exports it to ONNX like a Piper voice and optionally
writes reference cases computed by PyTorch.

  /usr/bin/python3 tools/voices/make_voice.py --shape tiny --seed 1 --out tiny.onnx \
      --cases DIR --lengths 1,2,7,23

Each case is DIR/len_<N>/ holding input.npy, input_lengths.npy, scales.npy (and sid.npy for
a multi-speaker voice) plus output.npy, named after the graph's tensors.
"""
import argparse
import collections
import os
import sys

import numpy as np
import onnx
import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vits.synthesizer import SHAPES, build_voice, sid_for  # noqa: E402

OPSET = 15
# Durations are rounded up to whole frames; a runtime whose exp() differs in the last bits
# from PyTorch's must still round the same way, so reference inputs keep every duration at
# least this far from an integer.
DURATION_MARGIN = 1e-3


def export(model, path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    n = 5
    args = [torch.ones(1, n, dtype=torch.long), torch.tensor([n]),
            torch.tensor([0.667, 1.0, 0.8])]
    names = ["input", "input_lengths", "scales"]
    if model.speaker is not None:
        args.append(torch.zeros(1, dtype=torch.long))
        names.append("sid")
    torch.onnx.export(model, tuple(args), path, opset_version=OPSET, input_names=names,
                      output_names=["output"],
                      dynamic_axes={"input": {1: "phonemes"}, "output": {3: "samples"}})
    graph = onnx.load(path)
    onnx.checker.check_model(graph, full_check=True)
    return collections.Counter(node.op_type for node in graph.graph.node)


def duration_margin(model, ids, length_scale):
    with torch.no_grad():
        log_w, _ = model.log_durations(ids, torch.tensor([ids.size(1)]), torch.tensor(0.0),
                                       sid_for(model))
    w = (torch.exp(log_w) * length_scale).double()
    fraction = w - torch.floor(w)
    return torch.minimum(fraction, 1.0 - fraction).min().item()


def write_cases(model, directory, lengths, scales, seed):
    generator = torch.Generator().manual_seed(seed + 1000)
    for n in lengths:
        for _ in range(100):
            ids = torch.randint(1, model.shape.vocab, (1, n), generator=generator)
            if duration_margin(model, ids, scales[1]) >= DURATION_MARGIN:
                break
        else:
            sys.exit(f"no input of length {n} keeps durations clear of whole frames")
        feeds = {"input": ids, "input_lengths": torch.tensor([n]),
                 "scales": torch.tensor(scales, dtype=torch.float32)}
        if model.speaker is not None:
            feeds["sid"] = torch.tensor([model.shape.speakers - 1])
        with torch.no_grad():
            output = model(*feeds.values())
        case = os.path.join(directory, f"len_{n}")
        os.makedirs(case, exist_ok=True)
        for name, tensor in {**feeds, "output": output}.items():
            np.save(os.path.join(case, f"{name}.npy"), tensor.numpy())
        print(f"{case}: {output.shape[-1]} samples, "
              f"rms {output.pow(2).mean().sqrt().item():.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--shape", choices=sorted(SHAPES), required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--speakers", type=int, default=1)
    parser.add_argument("--out", required=True, help="ONNX file to write")
    parser.add_argument("--cases", help="folder for reference cases")
    parser.add_argument("--lengths", default="1,2,7,23", help="phoneme counts of the cases")
    parser.add_argument("--scales", default="0,1,0",
                        help="noise, length, noise width for the cases (noise off: exact)")
    args = parser.parse_args()

    torch.set_num_threads(1)  # identical reductions on every machine
    model = build_voice(args.shape, args.seed, args.speakers)
    ops = export(model, args.out)
    print(f"{args.out}: {os.path.getsize(args.out)} bytes, "
          f"{sum(p.numel() for p in model.parameters())} parameters, "
          f"{model.shape.sample_rate} Hz, hop {model.shape.hop}")
    print("ops: " + ", ".join(f"{op} {count}" for op, count in sorted(ops.items())))
    if args.cases:
        scales = [float(s) for s in args.scales.split(",")]
        write_cases(model, args.cases, [int(n) for n in args.lengths.split(",")], scales,
                    args.seed)


if __name__ == "__main__":
    main()
