#!/usr/bin/env bash
# Installs what the game needs, builds it, starts the local back end on 127.0.0.1:8787 and
# runs the game (on a private Xvfb display when there is no display). Arguments go to pofo,
# e.g. `scripts/run.sh --headless --script my.txt`. Ctrl+C or closing the window quits the
# game in order (it saves); the back end and Xvfb stop after it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" --target pofo pofo-server
build="${POFO_BUILD_DIR:-$root/build}"
data="${POFO_SERVER_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/pofo-server}"
mkdir -p "$data"

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null || true
    wait "${pids[$i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Helpers run in their own sessions: a Ctrl+C goes to the game alone, which then quits in
# order while its display and back end are still there.
setsid "$build/server/pofo-server" --port "${POFO_SERVER_PORT:-8787}" --data "$data" &
pids+=($!)

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  setsid Xvfb ":$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi

# In the background, so that this script can wait for its orderly quit.
"$build/app/pofo" "$@" &
game=$!
trap 'kill -TERM "$game" 2>/dev/null || true' INT TERM
status=0
wait "$game" || status=$?
# A signal interrupts the first wait; wait again for the game's own exit.
if kill -0 "$game" 2>/dev/null; then wait "$game" || status=$?; fi
exit "$status"
