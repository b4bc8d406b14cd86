#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Mekuri need (only the
# missing ones). Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libcairo2-dev libx11-dev libxi-dev libxtst-dev libxdamage-dev
  libgtest-dev libbenchmark-dev strace
  clang libclang-rt-14-dev
  xvfb xdotool x11-apps x11-utils imagemagick openbox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
