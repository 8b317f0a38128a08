#!/usr/bin/env bash
# Builds the Debian packages pofo_VERSION_ARCH.deb (the game) and
# pofo-server_VERSION_ARCH.deb (its back end) into build/packages/ (or OUT_DIR).
#   scripts/package.sh [--from-build] [OUT_DIR]
# --from-build packs the build folder as it is (no setup, no build step), e.g. in the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${POFO_BUILD_DIR:-$root/build}"
from_build=0
if [ "${1:-}" = "--from-build" ]; then from_build=1; shift; fi
out="${1:-$build/packages}"
if [ "$from_build" = 0 ]; then
  bash "$root/scripts/setup.sh"
  bash "$root/scripts/build.sh" --target pofo pofo-server pofo_package_files
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -f "$out"/pofo_*.deb "$out"/pofo-server_*.deb
# CPack's scratch folder goes below OUT_DIR, so parallel runs do not share one.
(cd "$build" && cpack -G DEB -B "$out/cpack" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; exit 1; }
mv "$out"/cpack/*.deb "$out"/
rm -rf "$out/cpack"
ls "$out"/*.deb
