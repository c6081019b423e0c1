#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole round by keyboard alone, with no mouse event, checked as a screen
# reader sees it: every screen's controls by role and name through AT-SPI, the
# control with the keyboard after each step, and the focus mark on the screen.
# Name, monster (the arrows between the pictures), a game started, the shop
# opened and left with Escape, the game abandoned with Escape, the instructions
# and the list opened and left with Escape, and "Spiel verlassen".
#
#   bash tests/bildschirmleser/bildschirmleser.sh build/kringlospiel [--openbox]
#
# It runs itself on a session bus of its own (dbus-run-session), which starts
# the accessibility bus when asked.
set -euo pipefail

if [ -z "${KRINGLO_SITZUNGSBUS:-}" ]; then
  exec env KRINGLO_SITZUNGSBUS=1 dbus-run-session -- bash "$0" "$@"
fi
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehler "python3-pyatspi is missing (bash tools/pakete.sh testen installs it)"
spieltest bildschirmleser Xvfb xdotool import convert xprop xwininfo xdpyinfo dbus-run-session --openbox openbox -- "$@"
atspi() { /usr/bin/python3 "$hier/atspi.py" "$1"; }
# "role<TAB>name", as the screen reader reads it.
rn() { printf '%s\t%s' "$1" "$2"; }
fokus_ist() { [ "$(atspi fokus 2>/dev/null)" = "$1" ]; }
# (Read whole: grep -q leaving early would break the pipe, a failure under pipefail.)
zeigt() { local baum; baum=$(atspi baum 2>/dev/null) && grep -qxF -- "$1" <<<"$baum"; }
zeigt_nicht() { ! zeigt "$1"; }
# A key, and the control that must have the keyboard then.
taste() {
  xdotool key --clearmodifiers "$1"
  [ -z "${2:-}" ] || warte 10 fokus_ist "$2" ||
    fehler "after $1 the keyboard is on \"$(atspi fokus 2>/dev/null)\", not on \"$2\""
}
# Every line given must be in the tree of the screens shown.
sieht() {
  local zeile baum
  baum=$(atspi baum)
  for zeile in "$@"; do
    grep -qxF -- "$zeile" <<<"$baum" || fehler "the screen reader does not find \"$zeile\"; it finds:
$baum"
  done
}
erscheint() { warte 15 zeigt "= $(rn frame "$1")" || fehler "the screen reader finds no window \"$1\"; it finds: $(atspi baum 2>&1)"; }
geht() { warte 10 zeigt_nicht "= $(rn frame "$1")" || fehler "the window \"$1\" is still there"; }
# Pixels of colour $2 in the rectangle of control $3 of screen $1.
farbe_in() {
  local x y w h
  read -r x y w h < <(steuerelement "$1" "$3")
  pixelzahl "$(fenster "$1")" "$x" "$y" "$w" "$h" "$2"
}

schritt "starting the game under Xvfb${mit_openbox:+ and openbox} with the accessibility bus"
atspi baum >/dev/null || true  # brings up the accessibility bus before the game looks for it
spiel_starten C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
start=$(startseite_fenster)
xdotool mousemove 0 0  # the pointer out of the way before the game shows: no mouse event after this
erscheint "$startseite"
sieht "= $(rn frame "$startseite")" "$(rn label Name)" "$(rn text Name)" "$(rn image '')" \
  "$(rn 'push button' 'Spiel Beginnen!')" "$(rn 'push button' Monsterauswahl)" \
  "$(rn 'push button' Anleitung)" "$(rn 'push button' Highscoreliste)" "$(rn 'push button' 'Spiel verlassen')"
warte 10 fokus_ist "$(rn 'push button' Highscoreliste)" || fehler "\"Highscoreliste\" does not have the keyboard at first"

schritt "the focus mark shows on \"Spiel verlassen\" only while it has the keyboard"
ohne=$(farbe_in "$startseite" "#000000" "Spiel verlassen")
taste Tab "$(rn 'push button' 'Spiel verlassen')"
foto root startseite-fokus
mit=$(farbe_in "$startseite" "#000000" "Spiel verlassen")
[ "$mit" -ge $((ohne + 40)) ] || fehler "no focus mark on \"Spiel verlassen\": $ohne black pixels without the keyboard, $mit with it"

schritt "name, and \"Spiel Beginnen!\" without a monster"
taste Tab "$(rn text Name)"
xdotool type --delay 50 "Kai"
taste Tab "$(rn 'push button' 'Spiel Beginnen!')"
taste Return
warte 10 sichtbar "KEIN MONSTER!" || fehler "\"KEIN MONSTER!\" did not come"
taste Return "$(rn 'push button' 'Spiel Beginnen!')"
warte 5 weg "KEIN MONSTER!" || fehler "Return did not close \"KEIN MONSTER!\""

schritt "a monster by keys"
taste Tab "$(rn 'push button' Monsterauswahl)"
taste space
erscheint Monsterauswahl
sieht "$(rn 'push button' 'Redieon, der Königs-Raptor')" "$(rn 'push button' 'Gravkav, der Keulen-Totenschädel')" \
  "$(rn 'push button' 'Grimp, der mit dem Karies')" "$(rn 'push button' 'Hollidir, das Großmaul')" \
  "$(rn 'push button' 'Darkbat, der Unheimliche')" "$(rn 'push button' 'Doch nicht...')"
warte 5 fokus_ist "$(rn 'push button' 'Doch nicht...')" || fehler "\"Doch nicht...\" does not have the keyboard at first"
taste Tab "$(rn 'push button' 'Redieon, der Königs-Raptor')"
taste Right "$(rn 'push button' 'Gravkav, der Keulen-Totenschädel')"
taste Right "$(rn 'push button' 'Grimp, der mit dem Karies')"
taste space
warte 5 zeigt "$(rn label 'Grimp, der mit dem Karies')" || fehler "Space on a monster did not show its name"
foto root monsterwahl-fokus
taste Tab "$(rn 'push button' 'Hollidir, das Großmaul')"
taste Tab "$(rn 'push button' 'Darkbat, der Unheimliche')"
taste Tab "$(rn 'push button' 'Den nehm ich!')"
taste Return
geht Monsterauswahl
warte 5 fokus_ist "$(rn 'push button' Monsterauswahl)" || fehler "the keyboard did not come back to \"Monsterauswahl\""
sieht "$(rn image 'Grimp, der mit dem Karies')"

schritt "a game: the shop opened and left with Escape, the game abandoned with Escape"
taste shift+Tab "$(rn 'push button' 'Spiel Beginnen!')"
taste Return
erscheint Spielfeld
sieht "$(rn label 'Level: 1')" "$(rn image 'Grimp, der mit dem Karies')" "$(rn label Balken)"
# Points and time change as it plays.
findet() { grep -qx -- "$1" <<<"$(atspi baum)" || fehler "the screen reader finds nothing like \"$1\""; }
findet "label	Zeit: [0-9]*sec"
findet "label	Punkte: [0-9]*"
taste Return
erscheint "Supermarkt für Balken"
sieht "$(rn text 'Anzahl, Balken: 50 Punkte')" "$(rn 'push button' 'Kaufen!')"
findet "label	Punkte: [0-9]*"
warte 5 fokus_ist "$(rn 'push button' 'Balken: 50 Punkte')" || fehler "the first offer does not have the keyboard"
# On the offers' dark red the mark is white.
weiss=$(farbe_in "Supermarkt für Balken" "#FFFFFF" "Balken: 50 Punkte")
foto root kiosk-fokus
[ "$weiss" -ge 40 ] || fehler "no white focus mark on the dark red offer ($weiss white pixels)"
taste Escape
geht "Supermarkt für Balken"
sieht "= $(rn frame Spielfeld)"
taste Escape
geht Spielfeld
warte 5 fokus_ist "$(rn 'push button' 'Spiel Beginnen!')" || fehler "the keyboard did not come back to \"Spiel Beginnen!\""

schritt "the instructions and the list, left with Escape"
taste Tab "$(rn 'push button' Monsterauswahl)"
taste Tab "$(rn 'push button' Anleitung)"
taste Return
erscheint Anleitung
warte 5 fokus_ist "$(rn text Anleitung)" || fehler "the instructions' text does not have the keyboard"
sieht "$(rn 'push button' 'Zur Startseite')"
taste Escape
geht Anleitung
warte 5 fokus_ist "$(rn 'push button' Anleitung)" || fehler "the keyboard did not come back to \"Anleitung\""
taste Tab "$(rn 'push button' Highscoreliste)"
taste Return
erscheint Highscoreliste
sieht "$(rn label '1.')" "$(rn 'push button' 'Zurück zur Startseite')"
taste Escape
geht Highscoreliste
warte 5 fokus_ist "$(rn 'push button' Highscoreliste)" || fehler "the keyboard did not come back to \"Highscoreliste\""

schritt "\"Spiel verlassen\" ends the program"
taste Tab "$(rn 'push button' 'Spiel verlassen')"
taste space
warte 10 beendet "$spiel_pid" || fehler "Space on \"Spiel verlassen\" did not end the program"
echo "PASSED: a whole round by keyboard alone, as a screen reader finds it"
