# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Steps, failing and waiting: what every shell test shares, the Weston test too.

schritt() { echo "-- $*"; }

# Fails the test saying why, with the last words of the program (spiel_log) and of
# any other log named in weitere_logs.
fehler() {
  {
    echo "FAILED: $*"
    local log
    for log in ${spiel_log:-} ${weitere_logs:-}; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log" .log) said:"
      tail -n 20 "$log"
    done
  } >&2  # also from a helper whose output the caller takes: feld=$(spiel_beginnen)
  exit 1
}

# Waits up to $1 seconds until the command after it succeeds, trying every tenth of
# a second, or every $warte_schritt seconds where that is set: a wait for the end of
# a timed level need not take a screenshot ten times a second for a minute.
warte() {
  local frist=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$frist" ] || return 1
    sleep "${warte_schritt:-0.1}"
  done
}

# Succeeds where the command after $1 prints $1: `warte 10 gibt "800,600" bildschirm`
# asks again each time, where `warte 10 test "$(bildschirm)" = ...` would ask once.
gibt() { [ "$("${@:2}")" = "$1" ]; }

# Fails unless every command named is there.
befehle_da() {
  local befehl
  for befehl in "$@"; do
    command -v "$befehl" >/dev/null || { echo "FAILED: $befehl is missing (bash tools/pakete.sh testen installs it)"; exit 1; }
  done
}
