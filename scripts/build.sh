#!/usr/bin/env bash
# Configures and builds everything into build/ (or $POFO_BUILD_DIR). Extra arguments go to
# the build step, e.g. `scripts/build.sh --target pofo`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${POFO_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${POFO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j "$jobs" "$@"
