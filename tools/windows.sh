#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows program with MinGW against Qt for Windows (built once from
# Debian's sources and cached, see tools/qt-windows.sh): the program folder, its
# zip and its installer in build-windows/. With --testen it also builds and runs
# the Windows tests under Wine; --tests-bauen only builds them.
#   KRINGLO_QT_WINDOWS   a Qt for Windows that tools/qt-windows.sh printed already
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh spielen windows
qt=${KRINGLO_QT_WINDOWS:-$(bash tools/qt-windows.sh)}
testen=OFF
case "${1:-}" in --testen | --tests-bauen) testen=ON ;; esac
# Qt's toolchain file names the one Qt was built with by its path then; this clone's is the same file.
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64-x86_64.cmake" \
  -DKRINGLO_TESTS=OFF -DKRINGLO_BENCH=OFF -DKRINGLO_WINE_TESTS=$testen
cmake --build build-windows -j"$(nproc)"
if [ "${1:-}" = --testen ]; then
  LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir build-windows --output-on-failure --no-tests=error -j"$(nproc)"
fi
