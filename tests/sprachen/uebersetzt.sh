#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# No text a player meets is left untranslated: lupdate, run over the sources as
# the build's sprachen_auffrischen runs it, finds each translation file as it is
# (no new text, none gone), and lupdate and lrelease report none unfinished.
#   bash tests/sprachen/uebersetzt.sh LUPDATE LRELEASE TS... -- LUPDATE-ARGUMENTS...
set -euo pipefail
hier=$(cd "$(dirname "$0")/../.." && pwd)
source "$hier/tests/pruefstand/grund.sh"
lupdate=$1 lrelease=$2
shift 2
dateien=()
while [ "$1" != -- ]; do dateien+=("$1"); shift; done
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ ${#dateien[@]} -gt 0 ] || fehler "no translation file given"
for ts in "${dateien[@]}"; do
  schritt "$(basename "$ts")"
  kopie=$tmp/$(basename "$ts")
  cp "$ts" "$kopie"
  "$lupdate" "$@" -ts "$kopie" > "$tmp/lupdate.txt" 2>&1 || { cat "$tmp/lupdate.txt"; fehler "lupdate failed"; }
  zahl=$(grep -c '<message>' "$kopie" || true)
  [ "$zahl" -gt 50 ] || fehler "lupdate found only $zahl texts of the game"
  if ! cmp -s "$ts" "$kopie"; then
    diff -u "$ts" "$kopie" || true
    fehler "the game's texts have changed since $(basename "$ts") was made:" \
      "cmake --build build --target sprachen_auffrischen, then translate what it marks unfinished"
  fi
  if grep -n -B3 'type="\(unfinished\|vanished\|obsolete\)"' "$kopie"; then
    fehler "texts above are not translated in $(basename "$ts")"
  fi
  "$lrelease" "$kopie" -qm "$tmp/x.qm" > "$tmp/lrelease.txt" 2>&1 || { cat "$tmp/lrelease.txt"; fehler "lrelease failed"; }
  grep -q "($zahl finished and 0 unfinished)" "$tmp/lrelease.txt" ||
    { cat "$tmp/lrelease.txt"; fehler "lrelease does not report all $zahl texts finished"; }
done
echo "every text translated"
