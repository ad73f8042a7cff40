#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev
  libfontconfig-dev libsdl2-mixer-dev libgif-dev libsndfile1-dev libgtest-dev libbenchmark-dev fonts-liberation xdg-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # sudo clears the environment, so the setting goes on its command line
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -ne 0 ] && as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
