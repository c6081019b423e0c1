# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the controls lie and what they show, as the program reports them in the
# file spiel_starten names for it (KRINGLO_STEUERELEMENTE,
# toolkit/qt/steuerelemente.h): a block per show or resize of a screen, and
# whenever a control shows, hides or says something new. A control is named by
# the caption it shows, its picture (monster0.svg) or its tag; a text box by
# nothing (""). Names are compared without the blanks round them, which some
# captions carry for their looks ("     Spiel verlassen"), and with a line break
# as \n.
#   steuerelement SCREEN NAME [N]   prints "x y w h" of the Nth control of that
#                                   name (1 unless given) in the last block of the
#                                   screen with that caption ("" for the field), in
#                                   device pixels of its client area
#                                   (r=$(steuerelement ...) || return 1 in a condition,
#                                   where a failure would not stop the test)
#   daneben SCREEN NAME K           the same of the Kth control right of the first
#                                   of that name, in its row (the same top): a
#                                   control whose caption changes, found by a
#                                   label that stays (the list's "3." and its name)
#   name_daneben SCREEN NAME K      the name of that control, what it shows
#   text_daneben SCREEN NAME K      the text in it, where it is a text box
#   klick_auf SCREEN NAME [N]       clicks the middle of it in the screen's window,
#   klick_daneben SCREEN NAME K     once the report shows it
#   client_im_bericht SCREEN        the screen's client area on the screen, "x y w h"
#   steuerelemente_ausserhalb ...   the controls that lie outside a rectangle
# A screen's block is written as it shows or changes, so they wait a little for it.
steuerelement() { steuerelement_mit_ursprung "$1" "$2" "${3:-1}" 0 | sed -n 2p; }
daneben() { steuerelement_mit_ursprung "$1" "$2" 1 "$3" | sed -n 2p; }
name_daneben() { steuerelement_mit_ursprung "$1" "$2" 1 "$3" | sed -n 3p; }
text_daneben() { steuerelement_mit_ursprung "$1" "$2" 1 "$3" | sed -n 5p; }
klick_auf() { klicken "$1" "$2" "${3:-1}" 0; }
klick_daneben() { klicken "$1" "$2" 1 "$3"; }

# Clicks the middle of control (NAME, N, K) of screen $1 once it is reported visible.
klicken() {
  local zeilen id x y w h x0 y0
  warte 5 steuerelement_sichtbar "$@" ||
    fehler "$(steuerelement_fehlt "$@")${zeilen_sichtbar:+; it is hidden}"
  zeilen=$(steuerelement_zeilen "$@")
  warte 10 seite_sichtbar "$1" || fehler "no window \"$1\" to click \"$2\" in"
  id=$(fenster_der_seite "$1")
  read -r x y w h <<<"$(sed -n 2p <<<"$zeilen")"
  if [ -n "${wine_desktop:-}" ]; then
    # Wine's desktop draws the frames inside the windows it gives X: the program's
    # own word on where the client area lies counts.
    read -r x0 y0 <<<"$(head -n1 <<<"$zeilen")"
    xdotool mousemove $((x0 + x + w / 2)) $((y0 + y + h / 2)) click 1
  else
    klick "$id" $((x + w / 2)) $((y + h / 2))
  fi
}
# The four lines of steuerelement_zeilen once the control is reported; fails
# saying why not.
steuerelement_mit_ursprung() {
  warte 5 steuerelement_gemeldet "$@" || fehler "$(steuerelement_fehlt "$@")"
  steuerelement_zeilen "$@"
}
# Where the screen $1's client area lay ("x y"), the rectangle of the $3th
# control named $2 (for $4 > 0, of the $4th right of it in its row), whether it
# is visible, its name and a text box's text, on five lines, from the screen's
# last block; nothing where it has none.
steuerelement_zeilen() {
  awk -F'\t' -v schirm="$1" -v name="$(text "$2")" -v nr="$3" -v daneben="$4" '
    $1 == "=" { drin = ($2 == schirm); if (drin) { n = 0; k = 0; treffer = 0; u = $3 " " $4 } next }
    drin {
      k++; gsub(/^ +| +$/, "", $1); namen[k] = $1; x[k] = $2 + 0; y[k] = $3 + 0
      r[k] = $2 " " $3 " " $4 " " $5; sichtbar[k] = $6; texte[k] = $8
      if ($1 == name && ++n == nr) treffer = k
    }
    END {
      if (!treffer) exit
      t = treffer
      for (j = 1; daneben > 0 && j <= daneben; j++) {
        # The next control right of the last one, in the row of the first.
        b = 0
        for (i = 1; i <= k; i++)
          if (y[i] == y[treffer] && x[i] > x[t] && (!b || x[i] < x[b])) b = i
        if (!b) exit
        t = b
      }
      print u; print r[t]; print namen[t]; print sichtbar[t]; print texte[t]
    }' "${steuerelemente_datei:-}" 2>/dev/null
}
steuerelement_gemeldet() { [ -n "$(steuerelement_zeilen "$@")" ]; }
steuerelement_sichtbar() {
  zeilen_sichtbar=$(steuerelement_zeilen "$@" | sed -n 4p)
  [ "$zeilen_sichtbar" = 1 ]
}
# The client area of screen $1 as its last report gives it: "x y w h".
client_im_bericht() {
  awk -F'\t' -v schirm="$1" '$1 == "=" && $2 == schirm { r = $3 " " $4 " " $5 " " $6 } END { print r }' \
    "${steuerelemente_datei:-}" 2>/dev/null
}
# The controls of screen $1 that show in its last report and lie outside the
# rectangle "x y w h" ($2) of the screen, its client area's corner at "x y" ($3;
# "" where the report's corner counts), or of those only the ones whose names
# match the patterns after that (awk's, whole): ' "NAME" at X,Y WxH;' each, and
# ' no "PATTERN" shows;' for a pattern no shown control matches; nothing where
# all is well.
steuerelemente_ausserhalb() {
  local schirm=$1 ax ay aw ah x y
  read -r ax ay aw ah <<<"$2"
  read -r x y <<<"$3"
  shift 3
  awk -F'\t' -v schirm="$schirm" -v x="$x" -v y="$y" -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" \
    -v nur="$(printf '%s\n' "$@")" '
    BEGIN { n = split(nur, namen, "\n"); for (i = 1; i <= n; i++) if (namen[i] != "") gesucht[namen[i]] = 1
            eigen = (x == "") }
    $1 == "=" { drin = ($2 == schirm); if (drin) { r = ""; delete gesehen; if (eigen) { x = $3; y = $4 } } next }
    drin && $6 == 1 {
      name = $1; gsub(/^ +| +$/, "", name)
      if (length(gesucht)) {
        passt = 0
        for (g in gesucht) if (name ~ ("^(" g ")$")) { passt = 1; gesehen[g] = 1 }
        if (!passt) next
      }
      if (x + $2 < ax || y + $3 < ay || x + $2 + $4 > ax + aw || y + $3 + $5 > ay + ah)
        r = r " \"" name "\" at " x + $2 "," y + $3 " " $4 "x" $5 ";"
    }
    END { for (g in gesucht) if (!(g in gesehen)) r = r " no \"" g "\" shows;"; print r }' "${steuerelemente_datei:-}"
}
# Whether the window of screen $1 has the keyboard, as the program last reported it.
seite_aktiv() {
  [ "$(awk -F'\t' -v schirm="$1" '$1 == "=" && $2 == schirm { a = $7 } END { print a }' \
    "${steuerelemente_datei:-}" 2>/dev/null)" = 1 ]
}
# The name of the control of screen $1 that has the keyboard, as the program last reported it.
fokus_im_bericht() {
  awk -F'\t' -v schirm="$1" '$1 == "=" { drin = ($2 == schirm); if (drin) f = ""; next }
    drin && $7 == 1 { gsub(/^ +| +$/, "", $1); f = $1 } END { print f }' "${steuerelemente_datei:-}" 2>/dev/null
}
# Why control (NAME, N, K) of screen $1 was not found, with what the screen's last block names.
steuerelement_fehlt() {
  local namen was="\"$2\""
  [ "${3:-1}" = 1 ] || was+=" number $3"
  [ "${4:-0}" = 0 ] || was="the control number $4 right of \"$2\""
  namen=$(awk -F'\t' -v schirm="$1" '$1 == "=" { drin = ($2 == schirm); if (drin) n = ""; next }
                                      drin { gsub(/^ +| +$/, "", $1); n = n " \"" $1 "\"" } END { print n }' \
    "${steuerelemente_datei:-}" 2>/dev/null)
  if [ -z "${steuerelemente_datei:-}" ] || [ ! -s "$steuerelemente_datei" ]; then
    echo "no control $was in \"$1\": the program reported no controls (${steuerelemente_datei:-no file named})"
  elif ! grep -qF $'=\t'"$1"$'\t' "$steuerelemente_datei"; then
    echo "no control $was in \"$1\": that screen was never reported"
  else
    echo "no control $was in \"$1\"; its last report names:$namen"
  fi
}
