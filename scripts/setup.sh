#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Safe to run again.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
PKGS=(g++ cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev
  nlohmann-json3-dev libssl-dev libsqlite3-dev libespeak-ng-dev espeak-ng-data
  libonnx-dev libprotobuf-dev protobuf-compiler libopenblas-dev libimgui-dev
  xvfb xauth fonts-dejavu-core fonts-comfortaa
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-numpy sqlite3
  dpkg-dev file lintian desktop-file-utils systemd x11-utils curl util-linux
  libpq-dev postgresql openssl libbrotli-dev zlib1g-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
