#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shakes the Linux suite until it holds: runs every test of the test command
# (ctest --preset linux) several times, with more slots than the machine has
# cores, beside busy loops that take processor from it as the Windows Qt's build
# does on a fresh machine; odd runs in the test command's own order, even runs in
# a random one. Ends saying how many runs passed and which tests failed how often;
# each run's output is in build/schuetteln/. Builds first (the linux preset).
#
#   bash tools/schuetteln.sh [RUNS] [--slots N] [--last N]
#
# RUNS is 5 unless given, --slots 3 a core, --last (busy loops) one for two cores.
set -euo pipefail
cd "$(dirname "$0")/.."

kerne=$(nproc)
laeufe=5 slots=$((3 * kerne)) last=$(((kerne + 1) / 2))
while [ $# -gt 0 ]; do
  case $1 in
    --slots) slots=$2; shift ;;
    --last) last=$2; shift ;;
    [0-9]*) laeufe=$1 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

cmake --preset linux >/dev/null
cmake --build --preset linux -j"$kerne" >/dev/null

schleifen=()
aufhoeren() {
  [ ${#schleifen[@]} -eq 0 ] || kill "${schleifen[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap aufhoeren EXIT
for ((i = 0; i < last; i++)); do
  (while :; do :; done) &
  schleifen+=($!)
done

protokolle=build/schuetteln
rm -rf "$protokolle"
mkdir -p "$protokolle"
fehlgeschlagen=build/Testing/Temporary/LastTestsFailed.log
declare -A fehler=()
bestanden=0
echo "$laeufe runs of the Linux suite, $slots slots on $kerne cores, beside $last busy loop$([ "$last" = 1 ] || echo s)"
for ((lauf = 1; lauf <= laeufe; lauf++)); do
  ordnung=() wie="own order"
  if [ $((lauf % 2)) -eq 0 ]; then ordnung=(--schedule-random) wie="random order"; fi
  rm -f "$fehlgeschlagen"
  beginn=$SECONDS
  if ctest --preset linux -j"$slots" "${ordnung[@]}" >"$protokolle/lauf-$lauf.log" 2>&1; then
    bestanden=$((bestanden + 1))
    echo "run $lauf ($wie): passed in $((SECONDS - beginn)) s"
  else
    namen=$(cut -d: -f2 "$fehlgeschlagen" 2>/dev/null | tr '\n' ' ')
    echo "run $lauf ($wie): FAILED in $((SECONDS - beginn)) s: ${namen:-see $protokolle/lauf-$lauf.log}"
    for name in $namen; do fehler[$name]=$((${fehler[$name]:-0} + 1)); done
  fi
done

echo "$bestanden of $laeufe runs passed"
for name in "${!fehler[@]}"; do echo "  $name failed in ${fehler[$name]} of $laeufe runs"; done | sort
[ "$bestanden" -eq "$laeufe" ]
