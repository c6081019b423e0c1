#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh spielen
# Its own build directory, so that the test command's build keeps its tests.
cmake -S . -B build-spiel -DCMAKE_BUILD_TYPE=Release -DKRINGLO_TESTS=OFF -DKRINGLO_BENCH=OFF
cmake --build build-spiel -j"$(nproc)" --target kringlospiel
exec build-spiel/kringlospiel
