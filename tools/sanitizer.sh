#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# on a German desktop, in build-san/; any report ends the run with an error. The
# same build fuzzes the highscore file's content for a minute. Ends with each
# stage's time. Part of tools/testen.sh, which installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stufen.sh
trap stufen_zeigen EXIT

stufe "sanitizer build" cmake --preset sanitizer
stufe "sanitizer build" cmake --build --preset sanitizer -j"$(nproc)"
san=(bash tests/eigene_orte.sh env QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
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
exit "$rc"
