#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
# Every option set here: a build directory configured otherwise before must not drop tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRINGLO_TESTS=ON -DKRINGLO_BENCH=ON
cmake --build build -j"$(nproc)"
LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
# The unit tests once more on a German desktop (decimal comma in the C library).
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen build/kringlotests --gtest_brief=1

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# on a German desktop; any report ends the run with an error. The same build
# fuzzes the highscore file's content for a minute.
CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKRINGLO_SANITIZE=ON -DKRINGLO_FUZZ=ON -DKRINGLO_TESTS=ON \
  -DKRINGLO_BENCH=OFF
cmake --build build-san -j"$(nproc)" --target kringlotests highscore_fuzz
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build-san/kringlotests
mkdir -p build-san/fuzz/korpus build-san/fuzz/funde
build-san/highscore_fuzz -max_total_time=60 -print_final_stats=1 \
  -artifact_prefix=build-san/fuzz/funde/ build-san/fuzz/korpus tests/fuzz/corpus

# The Windows program, its zip and its installer, and their tests under Wine.
bash tools/windows.sh --testen
