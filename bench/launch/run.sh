#!/bin/sh
# Launch benchmark: the whole headless process, from exec to exit, for a script that draws
# one frame and quits, in interleaved pairs of a cold launch (a fresh data folder: no saved
# state, no sound cache) and a warm one (a data folder a previous run filled, its sound cache
# complete). Also times a launch whose first frame is rendered to a screenshot, and prints
# the machine's load around the runs.
#
#   bench/launch/run.sh [BUILD_DIR]        BUILD_DIR defaults to ./build
#   environment: PAIRS (15)
#
# Builds pofo in BUILD_DIR first when that folder is a configured build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(cd "$here/../.." && pwd)/build}
if [ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ]; then
  cmake --build "$build" --target pofo >/dev/null || { echo "run.sh: pofo did not build" >&2; exit 1; }
fi
exec /usr/bin/python3 "$here/launch.py" --pofo "$build/app/pofo" --pairs "${PAIRS:-15}"
