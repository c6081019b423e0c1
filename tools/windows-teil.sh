#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows part of the test command (tools/testen.sh), which runs it beside the
# Linux stages: the Qt for Windows (about 25 minutes the first time on two cores,
# nothing once cached; it builds at the lowest priority itself), the Windows program,
# zip and installer at a lower priority, and the tests under Wine. Ends with its own
# stage times. Exit QT_QUELLE_FEHLT where Qt's Debian source cannot be fetched.
#
# The tests under Wine win games in real time, so they never run beside the
# sanitizer stage, which takes the processor for minutes: both take the lock
# build/ruhe.lock (tools/testen.sh), whichever comes first running first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stufen.sh
trap stufen_zeigen EXIT

# Its exit status, QT_QUELLE_FEHLT among them, is this script's (set -e).
stufe "Qt for Windows" bash -c 'exec bash tools/qt-windows.sh >build/qt-windows.pfad'
export KRINGLO_QT_WINDOWS
KRINGLO_QT_WINDOWS=$(cat build/qt-windows.pfad)
stufe "Windows build" nice -n 10 bash tools/windows.sh --tests-bauen
# Two slots a core, as for the Linux tests: the two won games take one each and start
# first, the others two (packaging/windows/windows.cmake).
stufe "Windows tests (Wine)" flock build/ruhe.lock env LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  ctest --preset windows-tests -j$((2 * $(nproc)))
