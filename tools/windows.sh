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
export KRINGLO_QT_WINDOWS=$qt  # the presets' toolchain
preset=windows
case "${1:-}" in --testen | --tests-bauen) preset=windows-tests ;; esac
# Qt's toolchain file names the one Qt was built with by its path then; this clone's is the same file.
# A Qt built anew (another release or other options) lies in a folder of its own, which a
# build configured before would not look into: that one starts afresh.
anew=()
grep -qF "Qt6Core_DIR:PATH=$qt/" build-windows/CMakeCache.txt 2>/dev/null || anew=(--fresh)
cmake --preset "$preset" "${anew[@]}"
cmake --build --preset "$preset" -j"$(nproc)"
if [ "${1:-}" = --testen ]; then
  ctest --preset windows-tests -j"$(nproc)"
fi
