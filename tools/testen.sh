#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
CXX=clang++ cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKRINGLO_SANITIZE=ON -DKRINGLO_BENCH=OFF
cmake --build build-san -j"$(nproc)" --target kringlotests
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 build-san/kringlotests
