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

stufe "packages" bash tools/pakete.sh spielen testen windows
# A second run compiles nothing it compiled before, in this clone or another: every
# build goes through ccache, whose store lives beside the Windows Qt (KRINGLO_CACHE),
# with paths taken relative to the clone.
export CCACHE_DIR=${KRINGLO_CACHE:-/var/cache/kringlospiel}/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 \
  CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

# The Windows Qt (about 25 minutes the first time, nothing once cached) builds at
# the lowest priority beside the Linux stages: its download and configuration wait
# on the network and one core while the Linux build runs, and the tests leave a core
# idle much of the time while they wait on X servers and run single-threaded.
mkdir -p build
stufe_daneben "Qt for Windows" bash -c 'exec bash tools/qt-windows.sh >build/qt-windows.pfad 2>build/qt-windows.log'
# Every option set here: a build directory configured otherwise before must not drop tests.
stufe "build" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRINGLO_TESTS=ON -DKRINGLO_BENCH=ON
stufe "build" cmake --build build -j"$(nproc)"
# Two slots a core (tests/CMakeLists.txt): the two won games start first, each in half a
# core as they mostly wait on the levels' clock, and the other tests run beside them.
stufe "tests" env LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir build --output-on-failure --no-tests=error \
  -j$((2 * $(nproc)))
# The unit tests once more on a German desktop (decimal comma in the C library).
stufe "tests de_DE" env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen build/kringlotests --gtest_brief=1

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# on a German desktop; any report ends the run with an error. The same build
# fuzzes the highscore file's content for a minute.
stufe "sanitizer build" env CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKRINGLO_SANITIZE=ON \
  -DKRINGLO_FUZZ=ON -DKRINGLO_TESTS=ON -DKRINGLO_BENCH=OFF
stufe "sanitizer build" cmake --build build-san -j"$(nproc)" --target kringlotests highscore_fuzz
san=(env QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
     ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp)
mkdir -p build-san/fuzz/korpus build-san/fuzz/funde
# The fuzzer's minute runs beside the sanitizer tests, each on a core of its own.
stufe_daneben "fuzzing" "${san[@]}" sh -c 'exec "$@" >build-san/fuzz/fuzz.log 2>&1' fuzz \
  build-san/highscore_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-san/fuzz/funde/ build-san/fuzz/korpus tests/fuzz/corpus
stufe "sanitizer tests" "${san[@]}" build-san/kringlotests --gtest_brief=1
rc=0
stufe_abwarten "fuzzing" || rc=$?
tail -n 20 build-san/fuzz/fuzz.log
[ "$rc" -eq 0 ] || exit "$rc"

# The Windows program, its zip and its installer, and their tests under Wine.
rc=0
stufe_abwarten "Qt for Windows" || rc=$?
cat build/qt-windows.log >&2
if [ "$rc" -eq 3 ]; then
  stufen_nicht_gelaufen "Windows" "Qt's Debian source could not be fetched (see above)"
  [ "${KRINGLO_WINDOWS_PFLICHT:-0}" != 1 ] || exit 1
  exit 0
fi
[ "$rc" -eq 0 ] || exit "$rc"
export KRINGLO_QT_WINDOWS
KRINGLO_QT_WINDOWS=$(cat build/qt-windows.pfad)
stufe "Windows build" bash tools/windows.sh --tests-bauen
stufe "Windows tests (Wine)" env LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  ctest --test-dir build-windows --output-on-failure --no-tests=error -j"$(nproc)"
