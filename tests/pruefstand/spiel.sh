# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's own copy in a directory of its own, started on a desktop, and left.

# The start of a script run as "SCRIPT PROGRAM [--openbox] [--sprache en]":
#   spieltest NAME COMMAND... [--openbox COMMAND...] -- "$@"
# checks for the commands the test needs, and for those after --openbox too
# where it runs under openbox, then makes its playground (spielplatz) for the
# program. Sets programm, mit_openbox and spiel_sprache.
spieltest() {
  local name=$1 befehle=() openbox_befehle=() nach_openbox=
  shift
  while [ "$1" != -- ]; do
    case $1 in
      --openbox) nach_openbox=1 ;;
      *) if [ -n "$nach_openbox" ]; then openbox_befehle+=("$1"); else befehle+=("$1"); fi ;;
    esac
    shift
  done
  shift
  programm=$(realpath "$1")
  mit_openbox=
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --openbox) mit_openbox=1 befehle+=("${openbox_befehle[@]}") ;;
      --sprache) spiel_sprache=$2; shift ;;
      "") ;;
      *) echo "FAILED: unknown option $1"; exit 1 ;;
    esac
    shift
  done
  befehle_da "${befehle[@]}"
  spielplatz "$name" "$programm"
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
# $1 with an environment of its own (asking for the language played), plus the NAME=VALUE pairs after it; sets
# spiel_pid and spiel_log.
spiel_starten() {
  if [ -n "${mit_xorg:-}" ]; then xorg_starten "$tmp"; else xvfb_starten "$tmp"; fi
  if [ -n "${mit_openbox:-}" ]; then openbox_starten "$tmp"; fi
  if [ -n "${auf_dem_desktop:-}" ]; then "$auf_dem_desktop"; fi
  # A new file for each start: a block of the last run must not answer for this one.
  steuerelemente_datei=$tmp/steuerelemente.txt
  rm -f "$steuerelemente_datei"
  if [ -n "${WINEPREFIX:-}" ]; then
    # Wine's Windows speaks the language of LC_MESSAGES, English for C: German unless English is played.
    env -i DISPLAY="$DISPLAY" HOME="$tmp" LANG="$1" LC_MESSAGES="$(wine_sprache)" PATH=/usr/bin:/bin \
      WINEPREFIX="$WINEPREFIX" WINEDEBUG="$WINEDEBUG" WINEDLLOVERRIDES="$WINEDLLOVERRIDES" \
      KRINGLO_STEUERELEMENTE="$(windows_pfad "$steuerelemente_datei")" \
      "${@:2}" "$wine64" ${wine_desktop:+explorer "/desktop=kringlospiel,$wine_desktop"} \
      "${spiel_exe:-$tmp/spiel/kringlospiel.exe}" >"$tmp/spiel.log" 2>&1 &
  else
    env -i DISPLAY="$DISPLAY" HOME="$tmp" XDG_DATA_HOME="$tmp/daten" XDG_RUNTIME_DIR="$tmp/laufzeit" \
      LANG="$1" ${spiel_sprache:+LANGUAGE=$spiel_sprache} PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb KRINGLO_STEUERELEMENTE="$steuerelemente_datei" "${@:2}" \
      "$tmp/spiel/kringlospiel" >"$tmp/spiel.log" 2>&1 &
  fi
  spiel_pid=$!
  spiel_log="$tmp/spiel.log"
}

wine_sprache() { if [ "${spiel_sprache:-}" = en ]; then echo C.UTF-8; else echo de_DE.UTF-8; fi; }

# The captions of the two screens most scripts go through, and of the start page's check box.
startseite="Das leckerste Kringlospiel"
kiosk_titel="Supermarkt für Balken"
zeichen_kaestchen="Farben schwer zu unterscheiden? Kringlos mit Zeichen"

# The start page's window, once it is there: start=$(startseite_fenster).
# Generous, as Wine and a large screen take their time.
startseite_fenster() {
  warte 60 sichtbar "$startseite" || fehler "the start page did not appear"
  fenster "$startseite"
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
