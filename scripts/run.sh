#!/usr/bin/env bash
# Installs what the game needs, builds it, starts the local back end on 127.0.0.1:8787 and
# runs the game (under Xvfb when there is no display). Arguments go to pofo, e.g.
# `scripts/run.sh --headless --script my.txt`. The back end stops when the game ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" --target pofo pofo-server
build="${POFO_BUILD_DIR:-$root/build}"
data="${POFO_SERVER_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/pofo-server}"
mkdir -p "$data"

"$build/server/pofo-server" --port "${POFO_SERVER_PORT:-8787}" --data "$data" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1080x1920x24" "$build/app/pofo" "$@"
else
  "$build/app/pofo" "$@"
fi
