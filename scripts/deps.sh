#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
# Usage: scripts/deps.sh [--tests]   (as root, or with sudo available)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libsqlite3-dev libcairo2-dev libcurl4-openssl-dev nlohmann-json3-dev
  libdbus-1-dev fonts-dejavu-core)
if [[ "${1:-}" == "--tests" ]]; then
  # python3-aiosmtpd and openssl: the local SMTP server with STARTTLS of the mail tests.
  # dbus-daemon: the private session bus of the reminder test.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 python3-aiosmtpd openssl dbus-daemon)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "deps: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
