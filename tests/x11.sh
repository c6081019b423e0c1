# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the tests that drive the real program under Xvfb with xdotool;
# the Weston test takes its waiting and failing from here too.
# Sourced; the caller sets `set -euo pipefail` and may set spiel_log.

x11_hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
schritt() { echo "-- $*"; }

fehler() {
  echo "FAILED: $*"
  if [ -n "${spiel_log:-}" ] && [ -s "$spiel_log" ]; then
    echo "--- the program said:"
    tail -n 20 "$spiel_log"
  fi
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

# Fails unless every command named is there.
befehle_da() {
  local befehl
  for befehl in "$@"; do
    command -v "$befehl" >/dev/null || { echo "FAILED: $befehl is missing (bash tools/pakete.sh testen installs it)"; exit 1; }
  done
}

# A fresh directory $tmp for one run, named after $1, with its own copy of the
# program $2 (if any) in $tmp/spiel, so no real highscore file is ever touched. On exit
# everything started here ends and $tmp goes. Where $2 is the Windows program
# folder, the copy runs under Wine in a prefix of its own. Sets spiel_klasse,
# the class of the program's windows, and datenverzeichnis, where each
# player's own table would go.
spielplatz() {
  tmp=$(mktemp -d "/tmp/kringlospiel-$1.XXXXXX")
  xvfb_pid= openbox_pid= spiel_pid= anderes_pid= WINEPREFIX=
  trap spielplatz_raeumen EXIT
  mkdir -p "$tmp/spiel" "$tmp/daten" "$tmp/laufzeit"
  chmod 700 "$tmp/laufzeit"
  if [ -z "$2" ]; then
    :  # the caller brings the program
  elif [ -d "$2" ]; then
    source "$x11_hier/wine/wine_umgebung.sh"
    cp -r "$2"/. "$tmp/spiel/"
    wine_einrichten
    spiel_klasse=kringlospiel.exe
    datenverzeichnis=$(wine_appdata)/kringlospiel
  else
    cp "$2" "$tmp/spiel/kringlospiel"
    spiel_klasse=kringlospiel
    datenverzeichnis=$tmp/daten
  fi
}
spielplatz_raeumen() {
  local pid
  for pid in "$spiel_pid" "$anderes_pid" "$openbox_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  [ -z "${WINEPREFIX:-}" ] || "$wineserver" -k 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}

# Starts Xvfb, openbox too where mit_openbox is set (the Windows program in a
# Wine desktop of its own of that size where wine_desktop is "WxH"), the command named by
# auf_dem_desktop if set (a panel, say), and the program's copy (the Windows
# program spiel_exe where that is set, an installed one say) in the locale
# $1 with an environment of its own, plus the NAME=VALUE pairs after it; sets
# spiel_pid and spiel_log.
spiel_starten() {
  if [ -n "${mit_xorg:-}" ]; then xorg_starten "$tmp"; else xvfb_starten "$tmp"; fi
  if [ -n "${mit_openbox:-}" ]; then openbox_starten "$tmp"; fi
  if [ -n "${auf_dem_desktop:-}" ]; then "$auf_dem_desktop"; fi
  # A new file for each start: a block of the last run must not answer for this one.
  steuerelemente_datei=$tmp/steuerelemente.txt
  rm -f "$steuerelemente_datei"
  if [ -n "${WINEPREFIX:-}" ]; then
    env -i DISPLAY="$DISPLAY" HOME="$tmp" LANG="$1" PATH=/usr/bin:/bin \
      WINEPREFIX="$WINEPREFIX" WINEDEBUG="$WINEDEBUG" WINEDLLOVERRIDES="$WINEDLLOVERRIDES" \
      KRINGLO_STEUERELEMENTE="$(windows_pfad "$steuerelemente_datei")" \
      "${@:2}" "$wine64" ${wine_desktop:+explorer "/desktop=kringlospiel,$wine_desktop"} \
      "${spiel_exe:-$tmp/spiel/kringlospiel.exe}" >"$tmp/spiel.log" 2>&1 &
  else
    env -i DISPLAY="$DISPLAY" HOME="$tmp" XDG_DATA_HOME="$tmp/daten" XDG_RUNTIME_DIR="$tmp/laufzeit" \
      LANG="$1" PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb KRINGLO_STEUERELEMENTE="$steuerelemente_datei" "${@:2}" \
      "$tmp/spiel/kringlospiel" >"$tmp/spiel.log" 2>&1 &
  fi
  spiel_pid=$!
  spiel_log="$tmp/spiel.log"
}

# The captions of the two screens most scripts go through.
startseite="Das leckerste Kringlospiel"
kiosk_titel="Supermarkt für Balken"

# Waits for the start page; sets start to its window. Generous, as Wine and a
# large screen take their time.
startseite_abwarten() {
  warte 60 sichtbar "$startseite" || fehler "the start page did not appear"
  start=$(fenster "$startseite")
}
# Starts the game as spiel_starten does (same arguments) and waits for its start page; sets start.
spiel_mit_startseite() {
  spiel_starten "$@"
  startseite_abwarten
}

# Xvfb has one screen size only; this X server with its dummy driver changes
# size with xrandr as a real one does. Root only (Xorg takes no other config).
xorg_starten() {
  cat >"$1/xorg.conf" <<'ENDE'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
EndSection
Section "Device"
  Identifier "karte"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "schirm"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "bild"
  Device "karte"
  Monitor "schirm"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
  EndSubSection
EndSection
ENDE
  Xorg -displayfd 7 -config "$1/xorg.conf" -logfile "$1/xorg.log" -noreset -nolisten tcp 7>"$1/display" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  warte 20 test -s "$1/display" || { tail -n 20 "$1/xorg.log"; fehler "Xorg did not start"; }
  export DISPLAY=:$(cat "$1/display")
}

# Starts Xvfb on a free display of xvfb_groesse pixels (1024x768 unless set),
# keeping its files in directory $1, where xvfb_bildspeicher is set also the
# screen itself as $1/Xvfb_screen0; sets DISPLAY and xvfb_pid.
xvfb_starten() {
  rm -f "$1/display"  # a second start must not read the first one's number
  local bildspeicher=()
  [ -z "${xvfb_bildspeicher:-}" ] || bildspeicher=(-fbdir "$1")
  # -noreset: by default Xvfb resets once its last client has gone, and closes a
  # connection that comes in meanwhile; a window manager or game started right
  # after a short-lived client such as xdpyinfo then found no display.
  Xvfb -displayfd 7 -screen 0 "${xvfb_groesse:-1024x768}x24" "${bildspeicher[@]}" -ac -noreset -nolisten tcp \
    7>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  warte 10 test -s "$1/display" || { cat "$1/xvfb.log"; fehler "Xvfb did not start"; }
  export DISPLAY=:$(cat "$1/display")
}

# Width and height of the display as "w,h".
bildschirm() { xdpyinfo | awk '/dimensions:/ { sub("x", ",", $2); print $2 }'; }

# Starts openbox as a desktop's window manager, keeping its files in directory $1;
# sets openbox_pid once it manages windows.
openbox_starten() {
  HOME="$1" XDG_CONFIG_HOME="$1/konfig" openbox --sm-disable >"$1/openbox.log" 2>&1 &
  openbox_pid=$!
  warte 10 verwalter_da || { cat "$1/openbox.log"; fehler "openbox did not start"; }
}
verwalter_da() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# The client area of window $1 on the screen as "x y w h". xwininfo's absolute
# origin is right under a reparenting manager; xdotool counts its frame twice.
lage() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}
# The manager's frame round window $1 as "left right top bottom"; "0 0 0 0" without one.
rahmen() {
  local r
  r=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "${r:-0 0 0 0}"
}
# The desktop's work area as "x y w h": the screen less panels, all of it without a manager.
arbeitsflaeche() {
  local a
  a=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d" " -f1-4)
  echo "${a:-0 0 $(bildschirm | tr , " ")}"
}
# Whether window $1 with its frame covers exactly the work area.
fuellt_arbeitsflaeche() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  [ "$((x - l)) $((y - o)) $((w + l + r)) $((h + o + u))" = "$(arbeitsflaeche)" ]
}
# Whether window $1 with its frame lies wholly in the work area. Under Wine the
# program is told of a Windows caption and no border, while openbox draws a lower
# title and a border below: the program cannot keep openbox's bottom border on
# the screen there, only everything of its own.
im_arbeitsbereich() {
  local x y w h l r o u ax ay aw ah
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  [ -z "${WINEPREFIX:-}" ] || u=0
  read -r ax ay aw ah < <(arbeitsflaeche)
  ((x - l >= ax && y - o >= ay && x + w + r <= ax + aw && y + h + u <= ay + ah))
}
# The window manager's states of window $1 (_NET_WM_STATE), one line.
zustand() { xprop -id "$1" _NET_WM_STATE; }
# Whether window $1 stays out of the task bar: it says so, or no manager handles
# it at all (Wine maps a borderless tool window so, as Windows keeps it to itself).
nicht_in_taskleiste() {
  zustand "$1" | grep -q _NET_WM_STATE_SKIP_TASKBAR || xwininfo -id "$1" | grep -q "Override Redirect State: yes"
}
# The title bar of window $1: a double-click toggles maximized (openbox's default),
# the button at its right end closes.
titel_doppelklick() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  xdotool mousemove $((x + w / 2)) $((y - o / 2)) click --repeat 2 --delay 80 1
}
schliessknopf() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  # A hand rests on the button before it clicks; a click in the same instant as
  # the pointer arrives is lost on a Wine window's frame.
  xdotool mousemove $((x + w + r - 10)) $((y - o / 2)) sleep 0.3 click 1
}

# The id of the visible window with exactly this title, once it is there.
fenster() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
sichtbar() { [ -n "$(fenster "$1")" ]; }
# The visible window of program class $1 that has no title of its own, like the
# playing field. Qt names it for the program where a manager reads _NET_WM_NAME,
# and on Windows in the caption itself.
ohne_titel() {
  local w
  for w in $(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null); do
    xprop -id "$w" WM_NAME | grep -Eq '= *("kringlospiel")?$' && { echo "$w"; return; }
  done
}
weg() { [ -z "$(fenster "$1")" ]; }
beendet() { ! kill -0 "$1" 2>/dev/null; }
kein_feld() { [ -z "$(ohne_titel "$spiel_klasse")" ]; }
# Window $1 has the keyboard: the manager's active window, or the X focus on a bare server.
hat_tastatur() {
  if [ -n "${mit_openbox:-}" ]; then
    xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"
  else
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
  fi
}

# Clicks at pixel (x, y) of a window.
klick() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Twips of the design as device pixels, 15 to the pixel times the scale factor
# the program runs at (skalierung, 1 unless set), rounded. Only for what is no
# control: a control's place comes from the program (steuerelement).
px() { awk -v t="$1" -v s="${skalierung:-1}" 'BEGIN { printf "%d", t / 15 * s + 0.5 }'; }
# Clicks at a point of a window given in twips.
klick_twips() { klick "$1" "$(px "$2")" "$(px "$3")"; }

# Where the controls lie, as the program reports them in the file spiel_starten
# names for it (KRINGLO_STEUERELEMENTE, toolkit/qt/steuerelemente.h): a block per
# show or resize of a screen. Names are compared without the blanks round them,
# which some captions carry for their looks ("     Spiel verlassen").
#   steuerelement SCREEN NAME [N]   prints "x y w h" of the Nth control of that
#                                   name (1 unless given) in the last block of the
#                                   screen with that caption ("" for the field), in
#                                   device pixels of its client area
#   steuerelement_lesen ...         the same into rechteck; for conditions, where
#                                   a failure inside $(...) would not stop the test
#   klick_auf SCREEN NAME [N]       clicks the middle of it in the screen's window
# A screen's block is written as it shows, so they wait a little for it. Whether
# a control is visible is left to what the click does: a block holds it as at
# the show, and a button may show later ("Den nehm ich!" once a monster is chosen).
steuerelement() {
  steuerelement_lesen "$@" >&2  # stdout is what the caller reads
  echo "$rechteck"
}
steuerelement_lesen() { steuerelement_suchen "$@" || fehler "$(steuerelement_fehlt "$@")"; }
klick_auf() {
  steuerelement_lesen "$@"
  local id x y w h x0 y0
  suche_fenster() { if [ -n "$1" ]; then id=$(fenster "$1"); else id=$(ohne_titel "$spiel_klasse"); fi; [ -n "$id" ]; }
  warte 10 suche_fenster "$1" || fehler "no window \"$1\" to click \"$2\" in"
  read -r x y w h <<<"$rechteck"
  if [ -n "${wine_desktop:-}" ]; then
    # Wine's desktop draws the frames inside the windows it gives X: the program's
    # own word on where the client area lies counts.
    read -r x0 y0 <<<"$ursprung"
    xdotool mousemove $((x0 + x + w / 2)) $((y0 + y + h / 2)) click 1
  else
    klick "$id" $((x + w / 2)) $((y + h / 2))
  fi
}
# Sets rechteck ("x y w h") once the control is reported, and ursprung ("x y"),
# where the screen's client area lay on the screen then.
steuerelement_suchen() {
  local zeile
  gefunden() {
    zeile=$(awk -F'\t' -v schirm="$1" -v name="$2" -v nr="${3:-1}" '
      $1 == "=" { drin = ($2 == schirm); if (drin) { n = 0; r = ""; u = $3 " " $4 } next }
      drin { gsub(/^ +| +$/, "", $1); if ($1 == name && ++n == nr) r = $2 " " $3 " " $4 " " $5 }
      END { if (r != "") print u; if (r != "") print r }' "${steuerelemente_datei:-}" 2>/dev/null)
    [ -n "$zeile" ]
  }
  warte 5 gefunden "$@" || return 1
  ursprung=$(head -n1 <<<"$zeile")
  rechteck=$(tail -n1 <<<"$zeile")
}
# Why steuerelement_suchen found nothing, with what the screen's last block names.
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

# Clicks "Spiel verlassen" on the start page; the game (the caller's child
# $spiel_pid) must end with status 0.
spiel_verlassen() {
  # The field may still be closing behind its last screen: a click before then lands on it.
  warte 10 kein_feld || fehler "the field did not close"
  klick_auf "$startseite" "Spiel verlassen"
  warte 10 beendet "$spiel_pid" || fehler "the game did not end"
  local status=0
  wait "$spiel_pid" || status=$?
  spiel_pid=
  [ "$status" -eq 0 ] || fehler "the game ended with status $status"
}

# The rectangle x y w h of window $1 (or root) as the screen shows it, as a PPM
# image. The screen is read as a whole: where windows have a colormap of their own,
# as Qt's have, xwd pieces its picture together from the windows underneath and
# shows a maximized screen over the frameless field as black. Where Xvfb keeps the
# screen as a file (xvfb_bildspeicher), the rectangle is cut from that file: a
# grab of a large screen takes a good part of a second.
schirm() {
  local x=0 y=0
  [ "$1" = root ] || read -r x y _ _ < <(lage "$1")
  if [ -s "${tmp:-}/Xvfb_screen0" ]; then
    perl "$x11_hier/bildspeicher.pl" "$tmp/Xvfb_screen0" $((x + $2)) $((y + $3)) "$4" "$5" rechteck
  else
    import -silent -window root ppm:- | convert ppm:- -crop "$4x$5+$((x + $2))+$((y + $3))" +repage -depth 8 ppm:-
  fi
}
# How many pixels of colour $1 (#RRGGBB) the PPM image of 8 bits on stdin has.
farbzahl() {
  perl -e 'binmode STDIN; local $/; my $bild = <STDIN>;
    $bild =~ s/\AP6\s+\d+\s+\d+\s+255\s//s or die "farbzahl: no PPM of 8 bits\n";
    my ($farbe, $n) = (pack("H6", substr($ARGV[0], 1)), 0);
    for (my $i = 0; $i < length $bild; $i += 3) { $n++ if substr($bild, $i, 3) eq $farbe }
    print "$n\n";' "$1"
}
# How many pixels of colour $6 (#RRGGBB) the rectangle x y w h of window $1 shows.
pixelzahl() { schirm "$@" | farbzahl "$6"; }
# The same as a percentage of the rectangle, rounded down.
anteil() { echo $(($(pixelzahl "$@") * 100 / ($4 * $5))); }

# Saves window $1 (or root) as $KRINGLO_BILDSCHIRMFOTOS/$2.png when that directory is named.
foto() {
  [ -n "${KRINGLO_BILDSCHIRMFOTOS:-}" ] || return 0
  local w h
  if [ "$1" = root ]; then IFS=, read -r w h < <(bildschirm); else read -r _ _ w h < <(lage "$1"); fi
  schirm "$1" 0 0 "$w" "$h" | convert ppm:- "png:$KRINGLO_BILDSCHIRMFOTOS/$2.png"
}

# The start page $start shows its magenta background right of the name box and
# above "Spiel Beginnen!", maximized or not: nothing covers it.
startseite_zu_sehen() { [ "$(anteil "$start" 640 50 80 330 "#FF00FF")" -ge 95 ]; }

# Key $2 goes to the window titled $1, which must open first and then close.
taste_schliesst() {
  warte 10 sichtbar "$1" || fehler "\"$1\" did not open"
  xdotool windowfocus --sync "$(fenster "$1")"
  xdotool key "$2"
  warte 10 weg "$1" || fehler "$2 did not close \"$1\""
}

# The name $1 typed into the start page's name box, which has no caption: it
# is the first control there without a name.
name_eingeben() {
  klick_auf "$startseite" "" 1
  xdotool windowfocus --sync "$start"  # a window manager would give the clicked window the keyboard
  xdotool type --delay 20 "$1"
}
# "Monsterauswahl" on the start page; sets wahl to the choice's window.
monsterwahl_oeffnen() {
  klick_auf "$startseite" Monsterauswahl
  warte 10 sichtbar Monsterauswahl || fehler "the monster choice did not open"
  wahl=$(fenster Monsterauswahl)
}
# On the start page: the name $1 typed into its box, and monster 0 taken in the
# monster choice.
name_und_monster0() {
  name_eingeben "$1"
  monsterwahl_oeffnen
  klick_auf Monsterauswahl monster0.svg
  sleep 0.3
  klick_auf Monsterauswahl "Den nehm ich!"
  warte 10 weg Monsterauswahl || fehler "the monster choice did not close"
}

# The field, once it is there: sets feld.
feld_da() { feld=$(ohne_titel "$spiel_klasse"); [ -n "$feld" ]; }
# "Spiel Beginnen!" on the start page, with name and monster given; sets feld.
spiel_beginnen() {
  klick_auf "$startseite" "Spiel Beginnen!"
  warte 20 feld_da || fehler "the field did not appear"
}
# Enter on the field opens the shop; sets kiosk.
kiosk_oeffnen() {
  xdotool key Return
  warte 10 sichtbar "$kiosk_titel" || fehler "Enter did not open the shop"
  kiosk=$(fenster "$kiosk_titel")
}

# "Highscoreliste" on screen $1 (the start page unless given); sets liste.
liste_oeffnen() {
  klick_auf "${1:-$startseite}" Highscoreliste
  warte 10 sichtbar Highscoreliste || fehler "the highscore list did not open${1:+ from \"$1\"}"
  liste=$(fenster Highscoreliste)
}
liste_schliessen() {
  klick_auf Highscoreliste "Zurück zur Startseite"
  warte 10 weg Highscoreliste || fehler "the highscore list did not close"
}
# The list's white name cell of row $1 (0 to 9) shows a name: black text. The
# cells are named for their design's sample name.
name_zu_sehen() {
  local x y w h
  steuerelement_lesen Highscoreliste Ulvarin $(($1 + 1))
  read -r x y w h <<<"$rechteck"
  [ "$(pixelzahl "$liste" "$x" "$y" "$w" "$h" "#000000")" -gt 30 ]
}

# The running field $feld (at scale 1) read from the screen file that Xvfb keeps
# where xvfb_bildspeicher is set (tests/bildspeicher.pl):
#   bildspeicher monster    the columns "l r" where the monster shows, or nothing
#   bildspeicher jagen S P  moves the monster under the yellow kringlo for S seconds
#                           or until it has caught P points; prints how often it caught it
bildspeicher() {
  local x y w h oben gross was=$1
  shift
  read -r x y w h < <(lage "$feld")
  # The monster's top row and size as the field showed: it moves only sideways.
  steuerelement_lesen "" monster0.svg
  read -r _ oben _ gross <<<"$rechteck"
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
    pause && { foto root level1_vorbei; fehler "level 1 ended before the points bought the bar to stand off the screen"; }
    fehler "Enter did not open the shop"
  fi
  local status=0
  klick_auf "$kiosk_titel" 0 5  # the count of "Balken: 2 Punkte", the fifth box (each is "0" at first)
  xdotool key ctrl+a
  xdotool type -- "$1"
  klick_auf "$kiosk_titel" "Kaufen!"
  entschieden() { sichtbar "Sorry!" || weg "$kiosk_titel"; }
  warte 10 entschieden || fehler "\"Kaufen!\" with $1 units neither bought nor said \"Sorry!\""
  if sichtbar "Sorry!"; then
    taste_schliesst "Sorry!" Return
    klick_auf "$kiosk_titel" "Tschüss!"
    status=1
  fi
  warte 10 weg "$kiosk_titel" || fehler "the shop did not close"
  xdotool windowfocus --sync "$feld"
  return "$status"
}

# The columns "l r" where the monster shows, empty when it does not.
monster_spalten() { spalten=$(bildspeicher monster) || fehler "the screen file could not be read"; }
# The monster walked to the bar's left end; sets rechts to the last column where
# it shows there once it stands still, empty when it stands wholly off the screen.
am_linken_ende() {
  xdotool key --repeat 400 --delay 1 Left
  local vorher spalten=unbekannt
  steht() { vorher=$spalten; sleep 0.2; monster_spalten; [ "$spalten" = "$vorher" ]; }
  warte 5 steht || fehler "the monster did not stop at the bar's left end"
  rechts=${spalten#* }
}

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
# Returns as level 2 starts, its 60 seconds running; sets feld.
auf_sieg_spielen() {
  schritt "name, monster 0, and a game"
  name_und_monster0 "$1"
  spiel_beginnen
  [ -s "$tmp/Xvfb_screen0" ] || fehler "no screen file: auf_sieg_spielen needs xvfb_bildspeicher=1"
  xdotool windowfocus --sync "$feld"
  pause() { [ "$(anteil "$feld" 150 395 300 25 "#C04000")" -ge 90 ]; }

  schritt "level 1: points from the yellow kringlo, bar until the monster stands off the left edge"
  local rechts einheiten faenge verkauft= gross
  steuerelement_lesen "" monster0.svg
  read -r _ _ gross _ <<<"$rechteck"  # the monster's width, 1500 twips
  while am_linken_ende; [ -n "$rechts" ]; do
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
  warte_schritt=0.5 warte 75 pause || { foto root ende_level1; fehler "level 1 did not end"; }
  local spalten
  monster_spalten
  [ -z "$spalten" ] || { foto root pause; fehler "the monster shows in the pause at columns $spalten"; }
  schritt "level 2 off the left edge"
  xdotool key space
  laeuft() { ! pause; }
  warte 10 laeuft || fehler "Space did not start level 2"
  monster_spalten
  [ -z "$spalten" ] || { foto root level2; fehler "the monster shows in level 2 at columns $spalten"; }
}
