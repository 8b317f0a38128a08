#!/bin/sh
# Inference benchmark. Synthesizes one 40-phoneme sentence with the medium-shaped random VITS
# voice (hidden 192, filter 768, 6 layers, 2 heads, upsampling 8*8*4 from 256 channels, hop
# 256, 22050 Hz; made by tools/voices/make_voice.py into BUILD/bench-infer, never committed)
# on 1 and 4 threads, side by side in one run with
#   - our runtime (pofo_bench_infer, linking pofo_infer),
#   - PyTorch (Debian's python3-torch) running the same model with the same weights,
#   - ONNX Runtime's CPU provider from npm onnxruntime-node 1.20.1, installed here into
#     BUILD/bench-infer/npm with --ignore-scripts (its install script fetches GPU binaries and
#     fails offline; the CPU binaries ship in the package) — never a project dependency,
# all three with noise off so they synthesize the same samples. Ours and ONNX Runtime run in
# interleaved pairs of processes (A B A B ..., PAIRS per thread count; on an AVX-512 CPU ours
# also runs forced to AVX2 in each pair), since one run on a shared machine proves nothing;
# PyTorch runs once as a reference. Prints the CPU's vector extensions, the machine's load,
# each runtime's median time and real-time factor (compute time / audio duration), the
# pair-by-pair ratio ours/ORT (median and range), CPU time beside threads x wall time, each
# output's max abs difference from PyTorch's, our first run on a fresh worker (from creation,
# and the run alone) and our per-operator profile.
#
#   bench/infer/run.sh [BUILD_DIR]        BUILD_DIR defaults to ./build
#   environment: PAIRS (7), REPS (3 timed runs per process), THREADS (1,4), SEED (1)
#
# Builds pofo_bench_infer in BUILD_DIR first when that folder is a configured build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(cd "$here/../.." && pwd)/build}
if [ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ]; then
  cmake --build "$build" --target pofo_bench_infer >/dev/null ||
    echo "run.sh: pofo_bench_infer did not build; timing the other runtimes" >&2
fi
exec /usr/bin/python3 "$here/bench.py" --build "$build" --pairs "${PAIRS:-7}" --reps "${REPS:-3}" \
  --threads "${THREADS:-1,4}" --seed "${SEED:-1}"
