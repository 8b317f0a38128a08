#!/bin/sh
# Launch benchmark: whole headless processes of pofo that draw their first frame (to a
# screenshot: headless runs draw only then) and quit, in interleaved rounds of a cold launch
# (a fresh data folder: no saved state, no sound or picture cache) and a warm one (a data
# folder a previous run filled). Prints exec to first frame (the screenshot written, marked
# by the `monotonic` script command), exec to exit, a screenshot of an already drawn frame,
# whether the first frame's PNG is byte-identical cold, warm and drawn on the main thread
# without the cache, and the machine's load around the runs. With BASELINE set to another
# pofo binary, it runs in the same rounds (before/after).
#
#   bench/launch/run.sh [BUILD_DIR]        BUILD_DIR defaults to ./build
#   environment: PAIRS (15), BASELINE (a pofo binary)
#
# Builds pofo in BUILD_DIR first when that folder is a configured build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(cd "$here/../.." && pwd)/build}
if [ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ]; then
  cmake --build "$build" --target pofo >/dev/null || { echo "run.sh: pofo did not build" >&2; exit 1; }
fi
exec /usr/bin/python3 "$here/launch.py" --pofo "$build/app/pofo" --pairs "${PAIRS:-15}" ${BASELINE:+--baseline "$BASELINE"}
