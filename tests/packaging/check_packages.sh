#!/usr/bin/env bash
# Builds the .deb files from an already built tree and checks them the way a player and a
# host would meet them, on files unpacked with dpkg-deb (no system install, so parallel
# runs on one machine cannot disturb each other):
#   - the layout (programs, content, menu entry, icons, man pages, unit, config, docs),
#   - the game starts headless from its unpacked path, with the checkout and the build
#     folder hidden where the machine allows it, and reads its content there without errors,
#   - the menu entry validates and its command opens a window titled Pofo with an icon,
#   - the unit passes systemd-analyze verify; its command line, run as another user with a
#     fresh state directory, answers the probe on 127.0.0.1 and stores an event there,
#   - lintian reports no errors.
# With --system it also installs both packages for real with apt, runs the installed game,
# then purges them and checks nothing of theirs is left but the player's saved state
# (root only; it changes the machine).
#   check_packages.sh [--system] BUILD_DIR SOURCE_DIR
set -euo pipefail
system=0
if [ "${1:-}" = "--system" ]; then system=1; shift; fi
build="$(cd "$1" && pwd)"
src="$(cd "$2" && pwd)"

missing=()
for tool in dpkg-deb dpkg-shlibdeps lintian desktop-file-validate systemd-analyze sqlite3 curl Xvfb xprop xwininfo setpriv file; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]} (scripts/setup.sh installs them)"
  exit 77
fi

work="$(mktemp -d /tmp/pofo-package-check.XXXXXX)"
chmod 755 "$work"
pids=()
installed=0
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  # A --system run that stopped half-way leaves nothing installed either.
  if [ "$installed" = 1 ]; then apt-get -o DPkg::Lock::Timeout=600 purge -y -qq pofo pofo-server >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# --- build the packages from the tree as it is ------------------------------------------
POFO_BUILD_DIR="$build" bash "$src/scripts/package.sh" --from-build "$work/debs" >/dev/null
game_deb=("$work"/debs/pofo_*.deb)
server_deb=("$work"/debs/pofo-server_*.deb)
[ -f "${game_deb[0]}" ] && [ -f "${server_deb[0]}" ] || { echo "FAIL: no packages made"; exit 1; }
ok "built $(basename "${game_deb[0]}") $(basename "${server_deb[0]}")"

root="$work/root"
mkdir -p "$root"
dpkg-deb -x "${game_deb[0]}" "$root"
dpkg-deb -x "${server_deb[0]}" "$root"
for f in usr/games/pofo usr/bin/pofo-server usr/share/applications/pofo.desktop \
         usr/share/pofo/content/settings.json usr/share/pofo/www-default/codes/PofoCodes.csv \
         usr/share/man/man6/pofo.6.gz usr/share/man/man1/pofo-server.1.gz \
         lib/systemd/system/pofo-server.service etc/pofo-server.conf \
         usr/share/doc/pofo/copyright usr/share/doc/pofo-server/changelog.gz; do
  [ -e "$root/$f" ] || fail "package lacks /$f"
done
depends="$(dpkg-deb -f "${game_deb[0]}" Depends)"
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libcurl4 libsqlite3-0 fonts-comfortaa; do
  [[ "$depends" == *"$lib"* ]] || fail "pofo does not depend on $lib: $depends"
done
[[ "$(dpkg-deb -f "${server_deb[0]}" Depends)" == *libcpp-httplib* ]] || fail "pofo-server does not depend on libcpp-httplib"
dpkg-deb --ctrl-tarfile "${server_deb[0]}" | tar -xO ./conffiles | grep -qx /etc/pofo-server.conf ||
  fail "/etc/pofo-server.conf is not a conffile"

# --- the game, from its unpacked path ---------------------------------------------------
cat >"$work/quit.txt" <<'SCRIPT'
console paths
console lang set SPANISH
expect lang text version_label == Versión
quit
SCRIPT
# Where the machine allows it (root, mount namespaces), the checkout and the build folder
# are hidden from the programs under empty folders, as on a player's machine.
hide=()
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  hide=(unshare -m sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' sh "$build" "$src")
  echo "note: the programs run with $src and $build hidden"
else
  echo "note: cannot hide the checkout from the game here (needs root and mount namespaces)"
fi
run_game() {  # run_game BINARY HOME: the game headless, in a bare environment, from /
  (cd / && "${hide[@]}" env -i PATH=/usr/bin:/bin HOME="$2" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
     "$1" --headless --script "$work/quit.txt")
}
check_game_run() {  # check_game_run BINARY CONTENT_DIR HOME
  local out status=0
  out="$(run_game "$1" "$3" 2>&1)" || status=$?
  if [ "$status" != 0 ]; then fail "$1 exited $status: $out"; return; fi
  grep -qx "content $2" <<<"$out" || fail "$1 did not read its content from $2: $out"
  ! grep -q '^\[error\]' <<<"$out" || fail "$1 logged errors: $(grep '^\[error\]' <<<"$out")"
  grep -Eq 'Audio: [1-9][0-9]* sounds' <<<"$out" || fail "$1 loaded no sounds: $out"
  [ -f "$3/.local/share/pofo/prefs.sqlite" ] || fail "$1 saved no state under $3"
  ok "$1 starts headless, reads $2 and saves under $3"
}
check_game_run "$root/usr/games/pofo" "$root/usr/share/pofo/content" "$work/home"

# --- menu entry and icons ---------------------------------------------------------------
desktop="$root/usr/share/applications/pofo.desktop"
if out="$(desktop-file-validate "$desktop" 2>&1)" && [ -z "$out" ]; then ok "desktop entry validates"; else fail "desktop-file-validate: $out"; fi
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -x "$root/usr/games/${exec_line%% *}" ] || fail "menu entry runs '$exec_line', not in /usr/games"
for size in 16 22 24 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [[ "$(file -b "$png" 2>&1)" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] || fail "icon $png: $(file -b "$png" 2>&1)"
done

# The entry's command line, as a menu would run it, on a private X display.
# Xvfb picks a free display itself and writes its number: two runs at once never share one.
: >"$work/display"  # there before the loop reads it, whenever the background job opens it
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do display="$(tr -dc 0-9 <"$work/display" 2>/dev/null)"; [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -n "$display" ] || fail "Xvfb did not start"
# launch_entry DESKTOP_FILE GAMES_DIR HOME: runs the entry's command as a menu would, with
# GAMES_DIR on PATH, and checks its window: title, class, icon, orderly quit on SIGTERM.
launch_entry() {
  local exec_line window="" status=0 before=$failures props game
  exec_line="$(sed -n 's/^Exec=//p' "$1")"
  (cd / && exec "${hide[@]}" env -i PATH="$2:/usr/bin:/bin" HOME="$3" DISPLAY=":$display" \
     SDL_AUDIODRIVER=dummy $exec_line) >"$work/window.log" 2>&1 &
  game=$!
  pids+=($game)
  for _ in $(seq 300); do
    window="$(DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | awk '/"Pofo"/ {print $1; exit}')"
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "no window titled Pofo from '$exec_line': $(cat "$work/window.log")"
    return
  fi
  # The icon is set at boot, a moment after the window maps: on a busy machine, wait for it.
  for _ in $(seq 100); do
    # Into a file first: xprop piped into head dies of SIGPIPE at times, which pipefail and set -e
    # turned into a silent failure of the whole check.
    DISPLAY=":$display" xprop -id "$window" WM_CLASS _NET_WM_ICON >"$work/props" 2>&1 || true
    props="$(head -c 400 "$work/props")"
    grep -q 'Icon (64 x 64)' <<<"$props" && break
    sleep 0.1
  done
  grep -q 'WM_CLASS.*"pofo"' <<<"$props" || fail "window class is not pofo (StartupWMClass): $props"
  grep -q 'Icon (64 x 64)' <<<"$props" || fail "window has no 64 px icon: $props"
  kill -TERM "$game"
  wait "$game" || status=$?
  [ "$status" = 0 ] || fail "windowed game exited $status after SIGTERM: $(cat "$work/window.log")"
  [ "$failures" = "$before" ] && ok "$1 opens a window titled Pofo with its icon; it quits in order on SIGTERM"
}
launch_entry "$desktop" "$root/usr/games" "$work/home"

# --- the service ------------------------------------------------------------------------
unit="$root/lib/systemd/system/pofo-server.service"
# verify needs the units the service depends on below --root, and finds the man page
# named in Documentation= on MANPATH.
mkdir -p "$work/sysroot"
cp -a "$root/." "$work/sysroot/"
cp -rn /lib/systemd/system/. "$work/sysroot/lib/systemd/system/"
if out="$(MANPATH="$root/usr/share/man" systemd-analyze verify --root="$work/sysroot" pofo-server.service 2>&1)" && [ -z "$out" ]; then
  ok "systemd-analyze verify pofo-server.service"
else
  fail "systemd-analyze verify: $out"
fi
# The hardening options keep the exposure score low (1.1 of 10 today; 10 is no hardening).
if out="$(systemd-analyze security --offline=yes --threshold=20 "$unit" 2>&1)"; then
  ok "systemd-analyze security: $(sed -n 's/.*Overall exposure level for [^:]*: //p' <<<"$out")"
else
  fail "systemd-analyze security: $(tail -n 3 <<<"$out")"
fi
grep -qx 'DynamicUser=yes' "$unit" || fail "unit has no DynamicUser=yes"
grep -qx 'StateDirectory=pofo-server' "$unit" || fail "unit has no StateDirectory=pofo-server"

# Its command line as the unit runs it: %S is the state directory root, made by systemd
# for the dynamic user; here for nobody. Only the port differs (0: a free one), so this
# can run beside a server on 8787.
exec_start="$(sed -n 's/^ExecStart=//p' "$unit")"
state="$work/state"
mkdir -p "$state/pofo-server"
cmd="${exec_start//%S/$state}"
cmd="${cmd//\/etc\/pofo-server.conf/$root/etc/pofo-server.conf}"
cmd="$root$cmd --port 0"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$state/pofo-server"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
: >"$work/server.log"  # polled below before the background job may have opened it
(cd / && exec "${hide[@]}" env -i PATH=/usr/bin:/bin "${as_user[@]}" $cmd) >"$work/server.log" 2>&1 &
server=$!
pids+=($server)
address=""
for _ in $(seq 100); do
  address="$(sed -n 's/^listening on //p' "$work/server.log")"
  [ -n "$address" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [[ "$address" != 127.0.0.1:* ]]; then
  fail "server from '$cmd' is not listening on 127.0.0.1: $(cat "$work/server.log")"
else
  before=$failures
  code="$(curl -s -o /dev/null -w '%{http_code}' "http://$address/probe")"
  [ "$code" = 200 ] || fail "probe answered $code"
  reply="$(curl -s -H 'Content-Type: application/json' \
    -d '{"playerID":"0123456789abcdef0123456789abcdef"}' "http://$address/Interact/Welcome")"
  [[ "$reply" == *'"stored":'* ]] || fail "event not stored: $reply"
  rows="$(sqlite3 "$state/pofo-server/events.sqlite" "SELECT count(*) FROM events WHERE event='Welcome'" 2>&1)"
  [ "$rows" = 1 ] || fail "state directory holds $rows Welcome events"
  cmp -s "$root/usr/share/pofo/www-default/codes/PofoCodes.csv" "$state/pofo-server/www/codes/PofoCodes.csv" ||
    fail "www/ was not seeded from the installed defaults"
  [ -z "$(find "$state/pofo-server" ! -user "$(stat -c %u "$state/pofo-server")")" ] || fail "server wrote files as another user"
  kill -TERM "$server"
  status=0
  wait "$server" || status=$?
  [ "$status" = 0 ] || fail "server exited $status after SIGTERM"
  [ "$failures" = "$before" ] && ok "'$cmd' answers the probe on $address and stores events in the state directory"
fi

# --- lintian ----------------------------------------------------------------------------
report="$(lintian --fail-on none "${game_deb[0]}" "${server_deb[0]}" 2>&1 | grep -v 'running with root privileges' || true)"
[ -n "$report" ] && echo "$report"
if grep -q '^E:' <<<"$report"; then fail "lintian reports errors"; else ok "lintian: no errors"; fi

# --- a real install, run and purge ------------------------------------------------------
if [ "$system" = 1 ]; then
  [ "$(id -u)" = 0 ] || { echo "FAIL: --system needs root"; exit 1; }
  if dpkg-query -W -f='${Status}' pofo pofo-server 2>/dev/null | grep -q installed; then
    echo "FAIL: pofo or pofo-server is already installed here; --system leaves such a machine alone"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  installed=1
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${game_deb[0]}" "${server_deb[0]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
  ok "apt install ./$(basename "${game_deb[0]}") ./$(basename "${server_deb[0]}")"
  files="$(dpkg -L pofo pofo-server | sort -u)"
  dpkg -s pofo pofo-server | grep -E "^(Package|Status|Version):"
  player="$work/player"
  check_game_run /usr/games/pofo /usr/share/pofo/content "$player"
  launch_entry /usr/share/applications/pofo.desktop /usr/games "$player"
  (cd / && exec env -i PATH=/usr/bin:/bin /usr/bin/pofo-server --config /etc/pofo-server.conf --data "$work/hand" --port 0 \
     >"$work/hand.log" 2>&1) &
  hand=$!
  pids+=($hand)
  for _ in $(seq 100); do grep -q '^listening on 127.0.0.1:' "$work/hand.log" && break; sleep 0.1; done
  [ -f "$work/hand/www/Pofo/AdData.csv" ] || fail "installed server did not seed www/ from /usr/share/pofo/www-default"
  kill -TERM "$hand"
  status=0
  wait "$hand" || status=$?
  [ "$status" = 0 ] || fail "installed server exited $status after SIGTERM"
  man -w pofo >/dev/null 2>&1 && man -w pofo-server >/dev/null 2>&1 || fail "man cannot find the pages"
  apt-get -o DPkg::Lock::Timeout=600 purge -y -qq pofo pofo-server >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
  installed=0
  left=""
  while read -r f; do
    [ -n "$f" ] && [ -e "$f" ] && [ ! -d "$f" ] && left="$left $f"
  done <<<"$files"
  [ -z "$left" ] || fail "purge left files:$left"
  [ ! -e /usr/share/pofo ] || fail "purge left /usr/share/pofo"
  [ ! -e /var/lib/pofo-server ] || fail "purge left /var/lib/pofo-server"
  [ -f "$player/.local/share/pofo/prefs.sqlite" ] || fail "purge took the player's saved state"
  ok "apt purge removes every packaged file and keeps the player's saved state"
fi

if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all package checks passed"
