#!/usr/bin/env bash
# Installs what is missing, builds the game and its data folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORMAK_TESTS=OFF
cmake --build build
cd build/data
exec ../kormak
