# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How a game is won or lost from outside, by the rules of the game: only the
# tests that win one or sell the bar short source this (tests/spielerwelt/sperre.sh,
# tests/wine/sieg.sh, tests/e2e/e2e.sh, tests/bildschirmleser/ansagen.sh), after
# tests/x11.sh.

# The running field $feld (at scale 1) read from the screen file that Xvfb keeps
# where xvfb_bildspeicher is set (tests/bildspeicher.pl):
#   bildspeicher monster    the columns "l r" where the monster shows, or nothing
#   bildspeicher jagen S P  moves the monster under the yellow kringlo for S seconds
#                           or until it has caught P points; prints how often it caught it
bildspeicher() {
  local x y w h monster oben gross was=$1
  shift
  read -r x y w h < <(lage "$feld")
  # The monster's top row and size as the field showed: it moves only sideways.
  monster=$(steuerelement "" monster0.svg)
  read -r _ oben _ gross <<<"$monster"
  perl "$x11_hier/bildspeicher.pl" "$tmp/Xvfb_screen0" "$x" "$y" "$w" "$h" "$was" "$oben" "$gross" "$@"
}

# Enter on the field opens the shop, and the field stands still while it is
# open; $1 units of "Balken: 2 Punkte" (2 points, 200 twips more bar at each end;
# a negative count sells) go into the basket and "Kaufen!" is clicked. True when
# it bought: the cart drives off with the shop. After "Sorry!" (too few points)
# the shop is left with "Tschüss!".
kaufen() {
  xdotool key Return
  if ! warte 10 sichtbar "$kiosk_titel"; then
    pause_gezeigt && { foto root level1_vorbei; fehler "level 1 ended before the points bought the bar to stand off the screen"; }
    fehler "Enter did not open the shop"
  fi
  local status=0
  klick_daneben "$kiosk_titel" "Balken: 2 Punkte" 1  # its count, right of it
  xdotool key ctrl+a
  xdotool type -- "$1"
  klick_auf "$kiosk_titel" "Kaufen!"
  warte 10 kauf_entschieden || fehler "\"Kaufen!\" with $1 units neither bought nor said \"Sorry!\""
  if sichtbar "Sorry!"; then
    taste_schliesst "Sorry!" Return
    klick_auf "$kiosk_titel" "Tschüss!"
    status=1
  fi
  warte 10 weg "$kiosk_titel" || fehler "the shop did not close"
  xdotool windowfocus --sync "$feld"
  return "$status"
}

kauf_entschieden() { sichtbar "Sorry!" || weg "$kiosk_titel"; }

# In the open shop: $1 points of bar (200 twips each) sold, as counts of the
# five offers (50, 25, 10, 5 and 2 points) that make up -$1, each of two
# characters at most as the boxes take; then "Kaufen!".
balken_verkaufen() {
  local k=$1 rest fuenf zwei zaehlen angebote i
  rest=$((k % 25 % 10))
  fuenf=$((rest % 2))
  zwei=$(((rest - 5 * fuenf) / 2))
  zaehlen=($((-k / 50)) $((-(k % 50) / 25)) $((-(k % 25) / 10)) $((-fuenf)) $((-zwei)))
  # Each offer's count box stands right of it.
  angebote=("Balken: 50 Punkte" "Balken: 25 Punkte" "Balken: 10 Punkte" "Balken: 5 Punkte" "Balken: 2 Punkte")
  for i in 0 1 2 3 4; do
    klick_daneben "$kiosk_titel" "${angebote[$i]}" 1
    xdotool key ctrl+a
    xdotool type -- "${zaehlen[$i]}"
    # Keys may wait for a screen reader, a click does not: the next click must
    # not come before the keys have been typed.
    warte 10 gibt "${zaehlen[$i]}" text_daneben "$kiosk_titel" "${angebote[$i]}" 1 ||
      fehler "the count box of \"${angebote[$i]}\" holds \"$(text_daneben "$kiosk_titel" "${angebote[$i]}" 1)\", not ${zaehlen[$i]}"
  done
  klick_auf "$kiosk_titel" "Kaufen!"
}

# The columns "l r" where the monster shows, empty when it does not.
monster_spalten() { bildspeicher monster || fehler "the screen file could not be read"; }
# The monster walked to the bar's left end; prints the last column where it
# shows there once it stands still, nothing when it stands wholly off the screen.
am_linken_ende() {
  xdotool key --repeat 400 --delay 1 Left
  local vorher spalten=unbekannt
  warte 5 monster_steht || fehler "the monster did not stop at the bar's left end"
  [ -z "$spalten" ] || echo "${spalten#* }"
}
# The monster stands where it stood a moment ago (spalten and vorher are the caller's).
monster_steht() { vorher=$spalten; sleep 0.2; spalten=$(monster_spalten); [ "$spalten" = "$vorher" ]; }
# The field $feld shows its pause between the levels, or runs a level.
pause_gezeigt() { [ "$(anteil "$feld" 150 395 300 25 "#C04000")" -ge 90 ]; }
level_laeuft() { ! pause_gezeigt; }

# From the start page: the name $1, monster 0 and a game won, on a screen of
# 3200 x 1600 pixels kept as a file (xvfb_groesse=3200x1600 xvfb_bildspeicher=1).
# Level 2 is spent with the monster wholly off the left edge, where nothing can
# touch it: kringlos fall straight down from columns inside the window, and a
# bomb low enough to meet the monster has its left edge at 2490 twips or more
# (one from the right edge has drifted 45510 twips at most on this screen, one
# from the left is at 5600 or more). Catching nothing there, the monster loses
# no bar either. It is held on the bar, so level 1 buys bar until the bar's left
# end lies beyond the monster's width off the edge, paid for with the yellow
# kringlo (ten points), which the monster is moved under. The brown ones caught
# on the way take bar from that end, so the bar is bought for where the monster
# stands at the end, with a margin, and bought again while it still shows. One
# unit is sold back afterwards, so that the game ends with 2 points or more: a
# table whose last score is 0 takes no less. Fails when level 1 ends first.
# Returns as level 2 starts, its 60 seconds running.
auf_sieg_spielen() {
  schritt "name, monster 0, and a game"
  name_und_monster0 "$1"
  local feld  # the helpers above look at it
  feld=$(spiel_beginnen)
  [ -s "$tmp/Xvfb_screen0" ] || fehler "no screen file: auf_sieg_spielen needs xvfb_bildspeicher=1"
  xdotool windowfocus --sync "$feld"

  schritt "level 1: points from the yellow kringlo, bar until the monster stands off the left edge"
  local rechts einheiten faenge verkauft= monster gross
  monster=$(steuerelement "" monster0.svg)
  read -r _ _ gross _ <<<"$monster"  # the monster's width, 1500 twips
  while rechts=$(am_linken_ende) || exit 1; [ -n "$rechts" ]; do
    # So much bar that its left end lies 600 twips (three brown kringlos caught
    # before the shop stops the field) beyond the monster's width off the edge,
    # and the first time 200 twips more for the bit sold back.
    einheiten=$((((rechts + 1) * 1500 / gross + 600 + 199) / 200))
    [ -n "$verkauft" ] || einheiten=$((einheiten + 1))
    if ! kaufen "$einheiten"; then
      faenge=$(bildspeicher jagen 8 $((2 * einheiten))) || fehler "the chase after the yellow kringlo failed"
      echo "   $einheiten units were too dear; then the yellow kringlo caught $faenge times"
      continue
    fi
    if [ -z "$verkauft" ]; then
      kaufen -1 || fehler "selling back one unit of bar was refused"
      verkauft=1
    fi
  done
  schritt "off the left edge, bar bought: waiting for the end of level 1"
  warte_schritt=0.5 warte 75 pause_gezeigt || { foto root ende_level1; fehler "level 1 did not end"; }
  local spalten
  spalten=$(monster_spalten)
  [ -z "$spalten" ] || { foto root pause; fehler "the monster shows in the pause at columns $spalten"; }
  schritt "level 2 off the left edge"
  xdotool key space
  warte 10 level_laeuft || fehler "Space did not start level 2"
  spalten=$(monster_spalten)
  [ -z "$spalten" ] || { foto root level2; fehler "the monster shows in level 2 at columns $spalten"; }
}
