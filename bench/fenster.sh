#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's windows against plain Qt programs, side by side, each on a bare
# Xvfb of its own: CPU time from exec to the first visible window (the game's
# start page against one maximized window, alternating, medians), and at
# 1920 x 1080 and 3840 x 2160 the peak memory of a game with the shop opened and
# left against a plain program drawing the same field, and the resident memory
# over many games.
#
#   bash bench/fenster.sh BUILD_DIRECTORY [RUNS] [GAMES]
set -euo pipefail

bau=$(realpath "$1")
laeufe=${2:-9}
spiele=${3:-20}
quelle=$(dirname "$(dirname "$(realpath "$0")")")
for p in kringlospiel speicher_bench leeres_fenster feld_schlicht erstes_fenster; do
  [ -x "$bau/$p" ] || { echo "$bau/$p is missing: cmake --build $bau --target $p"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (bash tools/pakete.sh installs it)"; exit 1; }
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (bash tools/pakete.sh installs it)"; exit 1; }

tmp=$(mktemp -d /tmp/kringlo-fenster-bench.XXXXXX)
xvfb_pid=
aufraeumen() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
# A program's own environment: no settings of this machine's desktop.
mkdir -p "$tmp/heim" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
umgebung=(env -i HOME="$tmp/heim" XDG_RUNTIME_DIR="$tmp/laufzeit" LANG=C.UTF-8 PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb)

# A bare Xvfb of size $1 (WxH); sets DISPLAY. -noreset: Xvfb resets once its last
# client has gone and drops a connection that comes meanwhile, and the games here
# start one right after another.
xvfb() {
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -f "$tmp/display"
  Xvfb -displayfd 7 -screen 0 "${1}x24" -ac -noreset -nolisten tcp 7>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  umgebung+=(DISPLAY=":$(cat "$tmp/display")")
}

# The monster's picture for the plain field, drawn from the game's SVG at its own
# size: Qt reads the PNG without a plugin, as the game draws without one.
bild=$tmp/monster0.png
rsvg-convert -w 100 -h 100 "$quelle/assets/monster0.svg" -o "$bild"

echo "== CPU to the first window, 1920 x 1080, $laeufe runs each"
xvfb 1920x1080
cp "$bau/kringlospiel" "$tmp/kringlospiel"  # no highscore file of the build is touched
# The game counts as shown when its start page shows its magenta and the face of
# "Highscoreliste"; the plain window when it shows its magenta, and with the start
# page's texts also the white of its name box. That one is what Qt's text costs
# by itself: font set-up and the first glyphs.
"${umgebung[@]}" "$bau/erstes_fenster" "$laeufe" \
  "game=$tmp/kringlospiel@1800,1000,FF00FF;185,488,00C000" \
  "plain=$bau/leeres_fenster@1800,1000,FF00FF" \
  "plain with texts=$bau/leeres_fenster --texte@1800,1000,FF00FF;300,48,FFFFFF"

for groesse in 1920x1080 3840x2160; do
  echo
  echo "== memory at $groesse"
  xvfb "$groesse"
  "${umgebung[@]}" TMPDIR="$tmp" "$bau/speicher_bench" "$spiele" | tee "$tmp/spiel.txt"
  "${umgebung[@]}" "$bau/feld_schlicht" 4 "$bild" | sed 's/^/plain field: /' | tee "$tmp/schlicht.txt"
  spiel=$(sed -n 's/.*VmHWM \([0-9]*\) kB.*/\1/p' "$tmp/spiel.txt")
  schlicht=$(sed -n 's/.*VmHWM \([0-9]*\) kB.*/\1/p' "$tmp/schlicht.txt")
  awk -v s="$spiel" -v p="$schlicht" -v g="$groesse" \
    'BEGIN { printf "peak at %s: game %.1f MiB, plain field %.1f MiB: %.2f x\n", g, s / 1024, p / 1024, s / p }'
done
