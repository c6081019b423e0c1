#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh spielen
# Its own build directory, so that the test command's build keeps its tests.
cmake --preset spielen
cmake --build --preset spielen -j"$(nproc)"
exec build-spiel/kringlospiel
