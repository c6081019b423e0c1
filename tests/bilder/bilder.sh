#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The pictures as a player with a large screen sees them: the real program under
# Xvfb at scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR, on a screen of 1024 x 768
# logical pixels, and on a laptop's 1366 x 768 at 1.5, where the start page is
# drawn smaller), with monster 0 on the start page (297 x 297 pixels there,
# stretched, where it is not drawn smaller) and on the field (its own 100 x 100). Each is cut from a screenshot
# and held against the SVG drawn by librsvg (rsvg-convert) at the same size in
# device pixels. It must match that drawing, and keep its edges: a picture drawn
# at a smaller size and scaled up is blurred, and its edge energy falls short.
#
#   bash tests/bilder/bilder.sh build/kringlospiel [assets/monster0.svg]
#
# The SVG defaults to the one next to this test's sources.
set -euo pipefail

programm=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
svg=$(realpath "${2:-$hier/../../assets/monster0.svg}")
source "$hier/../x11.sh"
befehle_da Xvfb xdotool import convert xwininfo xdpyinfo rsvg-convert

spielplatz bilder "$programm"

# The rectangle $2 (WxH+X+Y) of screenshot $1, saved as $tmp/ist.png, against
# drawing $3 of that size, whose edge energy is $4: per pixel the largest
# difference over red, green and blue (0 to 1), their mean, their largest mean in a
# 3 x 3 square, and the rectangle's edge energy (ImageMagick's -edge 1 on grey) as
# a share of the drawing's. Printed as "mean local edges"; one ImageMagick run.
abstand() {
  convert "$1" -crop "$2" +repage -alpha off -write "$tmp/ist.png" \
    \( +clone "$3" -compose difference -composite -separate -evaluate-sequence max \) \
    \( +clone -statistic Mean 3x3 \) \( -clone 0 -colorspace Gray -edge 1 \) -delete 0 \
    -format "%[fx:mean] %[fx:maxima]\n" info: |
    awk -v b="$4" 'NR == 1 { m = $1 } NR == 2 { l = $2 } NR == 3 { a = $1 }
                   END { printf "%.4f %.4f %.3f\n", m, l, a / b }'
}
# The edge energy of picture $1.
kanten() { convert "$1" -colorspace Gray -edge 1 -format "%[fx:mean]" info:; }
# The game's own drawing stays below a mean of 0.002, a local 0.09 and 1.5 %
# off the edges here. Monster 0 drawn at 100 x 100 and scaled up to 150 to 594
# pixels (ImageMagick's Triangle, Catrom and Lanczos filters) fails each bound:
# mean 0.0135 or more, local 0.24 or more, edges 0.88 or less.
passt() {
  awk -v m="$1" -v l="$2" -v k="$3" 'BEGIN { exit !(m < 0.01 && l < 0.15 && k > 0.93 && k < 1.07) }'
}

# Compares the rectangle at (x, y) of w x h device pixels on the screen with the
# SVG drawn at w x h, trying the position one pixel either way (a fractional
# scale rounds it); prints the best figures and whether they pass.
vergleichen() {
  local name=$1 x=$2 y=$3 w=$4 h=$5 dx dy zahlen beste= soll_kanten
  rsvg-convert -w "$w" -h "$h" "$svg" -b white -o "$tmp/soll.png"
  soll_kanten=$(kanten "$tmp/soll.png")
  import -silent -window root "$tmp/schirm.miff"
  for dy in -1 0 1; do
    for dx in -1 0 1; do
      zahlen=$(abstand "$tmp/schirm.miff" "${w}x$h+$((x + dx))+$((y + dy))" "$tmp/soll.png" "$soll_kanten")
      if [ -z "$beste" ] || awk -v a="${zahlen%% *}" -v b="${beste%% *}" 'BEGIN { exit !(a < b) }'; then
        beste=$zahlen
        cp "$tmp/ist.png" "$tmp/$name-$skalierung.png"
      fi
    done
  done
  echo "   $name at ${skalierung}x, ${w}x$h pixels: mean $(cut -d' ' -f1 <<<"$beste"), local $(cut -d' ' -f2 <<<"$beste"), edges $(cut -d' ' -f3 <<<"$beste")"
  # shellcheck disable=SC2086
  passt $beste
}

fehlschlaege=()
# The last, a laptop's 1366 x 768 at 1.5, is smaller than the start page's design:
# the page is drawn smaller, and its picture drawn at that size.
for fall in 1 1.5 2 1.5@1366x768; do
  skalierung=${fall%@*}  # px counts with it
  xvfb_groesse=$(px 15360)x$(px 11520)  # 1024 x 768 logical pixels: a screen, no control
  [ "$fall" = "$skalierung" ] || xvfb_groesse=${fall#*@}
  schritt "scale factor $skalierung on $xvfb_groesse"
  [ -n "$spiel_pid" ] && kill "$spiel_pid" "$xvfb_pid" && wait "$spiel_pid" "$xvfb_pid" 2>/dev/null || true
  spiel_starten C.UTF-8 QT_SCALE_FACTOR="$skalierung"
  start=$(startseite_fenster)
  name_und_monster0 Bildpruefer
  read -r x y _ _ < <(lage "$start")
  # The start page's picture box, showing the monster taken.
  read -r bx by bw bh < <(steuerelement "$startseite" monster0.svg)
  sleep 0.5
  vergleichen startseite $((x + bx)) $((y + by)) "$bw" "$bh" ||
    fehlschlaege+=("the start page's monster at ${skalierung}x on $xvfb_groesse")

  feld=$(spiel_beginnen)
  read -r x y _ _ < <(lage "$feld")
  # On the bar along the bottom edge, where it stands before a key moves it; a
  # falling kringlo may cross it, so a second look is allowed.
  read -r bx by bw bh < <(steuerelement "" monster0.svg)
  vergleichen feld $((x + bx)) $((y + by)) "$bw" "$bh" ||
    { sleep 0.3; vergleichen feld $((x + bx)) $((y + by)) "$bw" "$bh"; } ||
    fehlschlaege+=("the field's monster at ${skalierung}x on $xvfb_groesse")
done

if [ ${#fehlschlaege[@]} -gt 0 ]; then
  [ -n "${KRINGLO_BILDER_AUFHEBEN:-}" ] && cp "$tmp"/startseite-*.png "$tmp"/feld-*.png "$KRINGLO_BILDER_AUFHEBEN"/
  fehler "not as sharp as the SVG: ${fehlschlaege[*]}"
fi
echo "PASSED: the monster is drawn from its SVG at every scale"
