# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The language the program is played in: the design's German, or English where a
# test is run with --sprache en (spiel_sprache=en): the desktop then asks for it as
# a player's does, LANGUAGE=en beside the locale (spiel_starten). Tests name
# screens and controls by their design's German captions, as the program's
# control report does; where they meet what the player sees (a window's title,
# a screen reader's words, a shown line) the harness says it in the language
# played:
#   text GERMAN   prints what an English player sees in its place (the text
#                 itself in German, and for what the table does not hold: a
#                 name, a number)
spiel_sprache=${spiel_sprache:-}  # a script may have read its option before sourcing the harness
declare -A englisch=(
  ["Das leckerste Kringlospiel"]="The Tastiest Kringlo Game" ["Name"]="Name"
  ["Spiel Beginnen!"]="Start Game!" ["Monsterauswahl"]="Monster choice" ["Anleitung"]="Instructions"
  ["Highscoreliste"]="High Scores" ["Spiel verlassen"]="Leave the game"
  ["KEIN NAME"]="NO NAME" ["KEIN MONSTER!"]="NO MONSTER!"
  ["Redieon, der Königs-Raptor"]="Redieon, the King Raptor" ["Gravkav, der Keulen-Totenschädel"]="Gravkav, the Club Skull"
  ["Grimp, der mit dem Karies"]="Grimp, the One with Tooth Decay" ["Hollidir, das Großmaul"]="Hollidir, the Bigmouth"
  ["Darkbat, der Unheimliche"]="Darkbat, the Sinister"
  ["Den nehm ich!"]="I'll take it!" ["Doch nicht..."]="Never mind..."
  ["Spielfeld"]="Playing field" ["Balken"]="Bar" ["Level: 1"]="Level: 1" ["Zeit: "]="Time: " ["sec"]="sec"
  ["Punkte: "]="Points: " ["Punkte: 0"]="Points: 0"
  ["Supermarkt für Balken"]="Supermarket for Bars" ["Kaufen!"]="Buy!" ["Tschüss!"]="Bye!"
  ["Balken: 50 Punkte"]="Bar: 50 points" ["Anzahl, Balken: 50 Punkte"]="Amount, bar: 50 points"
  ["Zur Startseite"]="Back to start" ["Zurück zur Startseite"]="Back to the start page"
  ["fängst, sofort tötet. Mit S hörst du den Stand."]="if you catch it. Press S to hear where you stand."
  ["Farben schwer zu unterscheiden? Kringlos mit Zeichen"]="Colours hard to tell apart? Kringlos with signs"
  ["Level: "]="Level: "
)
text() {
  if [ "$spiel_sprache" = en ] && [ -n "$1" ] && [ -n "${englisch[$1]+da}" ]; then
    printf '%s' "${englisch[$1]}"
  else
    printf '%s' "$1"
  fi
}
