# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A player's steps on the game's screens, and what the player sees there.

# The start page $start shows its magenta background right of the name box,
# from its top down to the check box above "Spiel Beginnen!", maximized or not:
# nothing covers it.
startseite_zu_sehen() {
  local nx ny nw sy
  read -r nx ny nw _ < <(daneben "$startseite" Name 1)
  read -r _ sy _ _ < <(steuerelement "$startseite" "$zeichen_kaestchen")
  [ "$(anteil "$start" $((nx + nw + 10)) "$ny" 60 $((sy - ny - 10)) "#FF00FF")" -ge 95 ]
}

# The field $1 shows its green over its middle half: nothing covers it.
feld_zu_sehen() {
  local w h
  read -r _ _ w h < <(lage "$1")
  [ "$(anteil "$1" $((w / 4)) $((h / 4)) $((w / 2)) $((h / 2)) "#00FF00")" -ge 80 ]
}

# Key $2 goes to the window titled $1, which must open first and then close.
taste_schliesst() {
  warte 10 sichtbar "$1" || fehler "\"$1\" did not open"
  xdotool windowfocus --sync "$(fenster "$1")"
  xdotool key "$2"
  warte 10 weg "$1" || fehler "$2 did not close \"$1\""
}

# The name $1 typed into the start page's name box, right of its label "Name".
name_eingeben() {
  klick_daneben "$startseite" Name 1
  xdotool windowfocus --sync "$start"  # a window manager would give the clicked window the keyboard
  xdotool type --delay 20 "$1"
}
# "Monsterauswahl" on the start page; prints the choice's window.
monsterwahl_oeffnen() {
  klick_auf "$startseite" Monsterauswahl
  warte 10 sichtbar Monsterauswahl || fehler "the monster choice did not open"
  fenster Monsterauswahl
}
# On the start page: the name $1 typed into its box, and monster 0 taken in the
# monster choice.
name_und_monster0() {
  name_eingeben "$1"
  monsterwahl_oeffnen >/dev/null
  monster0_nehmen
}
# Monster 0 taken in the monster choice that is open: "Den nehm ich!" shows once a
# monster is chosen, and klick_auf waits until the report says it shows.
monster0_nehmen() {
  klick_auf Monsterauswahl monster0.svg
  klick_auf Monsterauswahl "Den nehm ich!"
  warte 10 weg Monsterauswahl || fehler "\"Den nehm ich!\" did not close the monster choice"
}

# The field's window, once it is there: feld=$(feld_fenster).
feld_fenster() {
  warte 20 seite_sichtbar "" || fehler "the field did not appear"
  fenster_der_seite ""
}
# "Spiel Beginnen!" on the start page, with name and monster given; prints the field's window.
spiel_beginnen() {
  klick_auf "$startseite" "Spiel Beginnen!"
  feld_fenster
}
# Enter on the field opens the shop; prints its window.
kiosk_oeffnen() {
  xdotool key Return
  warte 10 sichtbar "$kiosk_titel" || fehler "Enter did not open the shop"
  fenster "$kiosk_titel"
}

# "Highscoreliste" on screen $1 (the start page unless given); prints the list's window.
liste_oeffnen() {
  klick_auf "${1:-$startseite}" Highscoreliste
  warte 10 sichtbar Highscoreliste || fehler "the highscore list did not open${1:+ from \"$1\"}"
  fenster Highscoreliste
}
liste_schliessen() {
  klick_auf Highscoreliste "Zurück zur Startseite"
  warte 10 weg Highscoreliste || fehler "the highscore list did not close"
}
# The list's white name cell of row $1 (0 to 9), right of its place ("1."),
# shows a name: black text.
name_zu_sehen() {
  local r x y w h
  r=$(daneben Highscoreliste "$(($1 + 1))." 1) || return 1
  read -r x y w h <<<"$r"
  [ "$(pixelzahl "$liste" "$x" "$y" "$w" "$h" "#000000")" -gt 30 ]
}
