# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the controls lie, as the program reports them in the file spiel_starten
# names for it (KRINGLO_STEUERELEMENTE, toolkit/qt/steuerelemente.h): a block per
# show or resize of a screen. Names are compared without the blanks round them,
# which some captions carry for their looks ("     Spiel verlassen").
#   steuerelement SCREEN NAME [N]   prints "x y w h" of the Nth control of that
#                                   name (1 unless given) in the last block of the
#                                   screen with that caption ("" for the field), in
#                                   device pixels of its client area
#                                   (r=$(steuerelement ...) || return 1 in a condition,
#                                   where a failure would not stop the test)
#   klick_auf SCREEN NAME [N]       clicks the middle of it in the screen's window
#   client_im_bericht SCREEN        the screen's client area on the screen, "x y w h"
#   steuerelemente_ausserhalb ...   the controls that lie outside a rectangle
# A screen's block is written as it shows, so they wait a little for it. Whether
# a control is visible is left to what the click does: a block holds it as at
# the show, and a button may show later ("Den nehm ich!" once a monster is chosen).
steuerelement() { steuerelement_mit_ursprung "$@" | tail -n1; }
klick_auf() {
  local zeilen id x y w h x0 y0
  zeilen=$(steuerelement_mit_ursprung "$@")
  warte 10 seite_sichtbar "$1" || fehler "no window \"$1\" to click \"$2\" in"
  id=$(fenster_der_seite "$1")
  read -r x y w h <<<"$(tail -n1 <<<"$zeilen")"
  if [ -n "${wine_desktop:-}" ]; then
    # Wine's desktop draws the frames inside the windows it gives X: the program's
    # own word on where the client area lies counts.
    read -r x0 y0 <<<"$(head -n1 <<<"$zeilen")"
    xdotool mousemove $((x0 + x + w / 2)) $((y0 + y + h / 2)) click 1
  else
    klick "$id" $((x + w / 2)) $((y + h / 2))
  fi
}
# Where the screen's client area lay on the screen ("x y") and the control's
# rectangle, on two lines, once the control is reported; fails saying why not.
steuerelement_mit_ursprung() {
  warte 5 steuerelement_gemeldet "$@" || fehler "$(steuerelement_fehlt "$@")"
  steuerelement_zeilen "$@"
}
# Where the screen's client area lay ("x y") and the control's rectangle, on two
# lines, from the screen's last block; nothing where it has none of that name.
steuerelement_zeilen() {
  awk -F'\t' -v schirm="$1" -v name="$2" -v nr="${3:-1}" '
    $1 == "=" { drin = ($2 == schirm); if (drin) { n = 0; r = ""; u = $3 " " $4 } next }
    drin { gsub(/^ +| +$/, "", $1); if ($1 == name && ++n == nr) r = $2 " " $3 " " $4 " " $5 }
    END { if (r != "") print u; if (r != "") print r }' "${steuerelemente_datei:-}" 2>/dev/null
}
steuerelement_gemeldet() { [ -n "$(steuerelement_zeilen "$@")" ]; }
# The client area of screen $1 as its last report gives it: "x y w h".
client_im_bericht() {
  awk -F'\t' -v schirm="$1" '$1 == "=" && $2 == schirm { r = $3 " " $4 " " $5 " " $6 } END { print r }' \
    "${steuerelemente_datei:-}" 2>/dev/null
}
# The controls of screen $1 that show in its last report and lie outside the
# rectangle "x y w h" ($2) of the screen, its client area's corner at "x y" ($3;
# "" where the report's corner counts), or of those only the ones named after
# that: ' "NAME" at X,Y WxH;' each, nothing where all lie inside.
steuerelemente_ausserhalb() {
  local schirm=$1 ax ay aw ah x y
  read -r ax ay aw ah <<<"$2"
  read -r x y <<<"$3"
  shift 3
  awk -F'\t' -v schirm="$schirm" -v x="$x" -v y="$y" -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" \
    -v nur="$(printf '%s\n' "$@")" '
    BEGIN { n = split(nur, namen, "\n"); for (i = 1; i <= n; i++) if (namen[i] != "") gesucht[namen[i]] = 1
            eigen = (x == "") }
    $1 == "=" { drin = ($2 == schirm); if (drin) { r = ""; if (eigen) { x = $3; y = $4 } } next }
    drin && $6 == 1 {
      name = $1; gsub(/^ +| +$/, "", name)
      if (length(gesucht) && !(name in gesucht)) next
      if (x + $2 < ax || y + $3 < ay || x + $2 + $4 > ax + aw || y + $3 + $5 > ay + ah)
        r = r " \"" name "\" at " x + $2 "," y + $3 " " $4 "x" $5 ";"
    }
    END { print r }' "${steuerelemente_datei:-}"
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
# Why steuerelement found nothing, with what the screen's last block names.
steuerelement_fehlt() {
  local namen
  namen=$(awk -F'\t' -v schirm="$1" '$1 == "=" { drin = ($2 == schirm); if (drin) n = ""; next }
                                      drin { gsub(/^ +| +$/, "", $1); n = n " \"" $1 "\"" } END { print n }' \
    "${steuerelemente_datei:-}" 2>/dev/null)
  if [ -z "${steuerelemente_datei:-}" ] || [ ! -s "$steuerelemente_datei" ]; then
    echo "no control \"$2\" in \"$1\": the program reported no controls (${steuerelemente_datei:-no file named})"
  elif ! grep -qF $'=\t'"$1"$'\t' "$steuerelemente_datei"; then
    echo "no control \"$2\" in \"$1\": that screen was never reported"
  else
    echo "no control \"$2\"${3:+ number $3} in \"$1\"; its last report names:$namen"
  fi
}
