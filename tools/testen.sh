#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test: the Linux
# program, the same tests under the sanitizers, and the Windows program under
# Wine. Ends with each stage's time. Where Qt's Debian source cannot be fetched,
# the Windows part is left out and the run says so plainly; with
# KRINGLO_WINDOWS_PFLICHT=1 (CI) that fails the run instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stufen.sh
source tools/qt-quelle.sh
trap stufen_zeigen EXIT

stufe "packages" bash tools/pakete.sh spielen testen windows
# A second run compiles nothing it compiled before, in this clone or another: every
# build goes through ccache, whose store lives beside the Windows Qt (KRINGLO_CACHE),
# with paths taken relative to the clone. In depend mode ccache takes the headers from
# the compiler's own dependency list instead of running the preprocessor first, which
# costs a fifth of a build where nothing is cached yet.
export CCACHE_DIR=${KRINGLO_CACHE:-/var/cache/kringlospiel}/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 \
  CCACHE_DEPEND=1 CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

# The Windows part (tools/windows-teil.sh: the Qt for Windows, about 25 minutes the
# first time and nothing once cached, the Windows program and its tests under Wine)
# runs beside the Linux stages: the Qt and the program build at a lower priority, and
# the tests on both sides mostly wait on X servers and the levels' clock.
mkdir -p build
stufe_daneben "Windows" bash -c 'exec bash tools/windows-teil.sh >build/windows.log 2>&1'
# The presets (CMakePresets.json) set every option: a build directory configured
# otherwise before must not drop tests.
stufe "build" cmake --preset linux
stufe "build" cmake --build --preset linux -j"$(nproc)"
# Two slots a core (tests/CMakeLists.txt): the two won games start first, each in half a
# core as they mostly wait on the levels' clock, and the other tests run beside them.
stufe "tests" ctest --preset linux -j$((2 * $(nproc)))
# The unit tests once more on a German desktop (decimal comma in the C library).
stufe "tests de_DE" bash tests/eigene_orte.sh env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen build/kringlotests --gtest_brief=1

# The same tests under the sanitizers, and a minute's fuzzing (tools/sanitizer.sh): they
# need neither a display nor real time, so they run at a lower priority. They never run
# beside the tests under Wine, which win games in real time: started beside them, their
# uncached build and the fuzzer took enough processor that the won game under Wine
# missed its catches. Whichever takes the lock first runs first.
stufe_daneben "sanitizers" flock build/ruhe.lock nice -n 10 bash -c 'exec bash tools/sanitizer.sh >build/sanitizer.log 2>&1'

windows=0
stufe_abwarten "Windows" || windows=$?
cat build/windows.log
if [ "$windows" -eq "$QT_QUELLE_FEHLT" ]; then
  stufen_nicht_gelaufen "Windows" "Qt's Debian source could not be fetched (see above)"
  [ "${KRINGLO_WINDOWS_PFLICHT:-0}" != 1 ] || windows=1
fi

sanitizer=0
stufe_abwarten "sanitizers" || sanitizer=$?
cat build/sanitizer.log
[ "$sanitizer" -eq 0 ] || exit "$sanitizer"
[ "$windows" -ne "$QT_QUELLE_FEHLT" ] || exit 0
exit "$windows"
