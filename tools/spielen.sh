#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRINGLO_TESTS=OFF -DKRINGLO_BENCH=OFF
cmake --build build -j"$(nproc)" --target kringlospiel
exec build/kringlospiel
