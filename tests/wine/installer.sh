#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine, run by a player. Wine has no elevation
# (every user is an administrator there), so what the manifests ask is read
# from the files: nothing. /S installs for the player alone, in
# %LOCALAPPDATA%\Programs with the player's Start menu entry and an HKCU
# entry in "Apps & features", and again over that one. The installed game
# reads a table next to it until the player has his own in %APPDATA%.
# /S /AllUsers installs into Program Files with the all-users Start menu and
# HKLM. Each uninstaller removes its own scope only, also when started by
# hand, and leaves every table. An older build is upgraded in place in either
# scope. Installed for the player beside an older build for all users, the
# player's own is named apart from it in the Start menu and "Apps & features"
# and begins the player's table with the one next to that; nothing of that
# installation changes.
#   bash tests/wine/installer.sh build-windows/kringlospiel-1.0-windows-x64-setup.exe \
#        build-windows/aelter/kringlospiel-0.9-windows-x64-setup.exe
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/wine_umgebung.sh"
befehle_da Xvfb xdotool import convert setpriv xwininfo
spielplatz installer ""
spiel_klasse=kringlospiel.exe
# Wine as a player without rights to anything of root's: Program Files can
# then be made read-only for the game as Windows keeps it for players.
spieler=nobody
uid=$(id -u "$spieler")
gid=$(id -g "$spieler")
zuhause=$tmp/zuhause
mkdir -p "$zuhause"
chown "$uid:$gid" "$zuhause"
chmod 755 "$tmp"
# The installers where the player can read them: the build may lie in a
# folder only its owner can enter.
installer=$tmp/$(basename "$1")
aelter=$tmp/$(basename "$2")
install -m 644 "$1" "$installer"
install -m 644 "$2" "$aelter"
version=$(sed -n 's/^kringlospiel-\([0-9.]*\)-windows-x64-setup\.exe$/\1/p' <<<"$(basename "$1")")
alte_version=$(sed -n 's/^kringlospiel-\([0-9.]*\)-windows-x64-setup\.exe$/\1/p' <<<"$(basename "$2")")
[ -n "$version" ] && [ -n "$alte_version" ] && [ "$version" != "$alte_version" ] ||
  fehler "the installers' names give no two versions: $1 $2"

als_spieler() {
  setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i HOME="$zuhause" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 LC_MESSAGES="$(wine_sprache)" DISPLAY="${DISPLAY:-}" WINEPREFIX="$zuhause/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 "$@"
}

schritt "the manifest asks for no elevation"
manifest_stufe() { grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$1" | sort -u; }
[ "$(manifest_stufe "$installer")" = 'requestedExecutionLevel level="asInvoker"' ] ||
  fehler "the installer's manifest asks for $(manifest_stufe "$installer")"

# The display first: Wine's desktop process, started with the first program,
# serves every later one, so it must know the display from the start.
xvfb_starten "$tmp"
schritt "a new Wine prefix"
als_spieler "$wine64" wineboot -i >"$tmp/wineboot.log" 2>&1 || { cat "$tmp/wineboot.log"; fehler "wineboot failed"; }
wine_arial als_spieler
WINEPREFIX=$zuhause/wine
wine_raeumen() { als_spieler "$wineserver" -k 2>/dev/null || true; }
trap 'wine_raeumen; spielplatz_raeumen' EXIT
laufwerk=$WINEPREFIX/drive_c
abmelden='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kringlospiel'
startmenue=Microsoft/Windows/Start\ Menu/Programs
# The name a player's own installation goes by beside one for all users.
eigener_name="Kringlospiel (nur für mich)"
# Each scope: its folder, its Start menu, its registry root and switch.
eigen_ordner="$laufwerk/users/$spieler/AppData/Local/Programs/Kringlospiel"
alle_ordner="$laufwerk/Program Files/Kringlospiel"
declare -A ordner=([HKCU]=$eigen_ordner [HKLM]=$alle_ordner)
declare -A menue=([HKCU]="$laufwerk/users/$spieler/AppData/Roaming/$startmenue" [HKLM]="$laufwerk/ProgramData/$startmenue")
declare -A schalter=([HKCU]=/CurrentUser [HKLM]=/AllUsers)

# A path in the prefix's drive C: as Windows names it.
laufwerk_pfad() {
  local p=${1#"$laufwerk"}
  echo "C:${p//\//\\}"
}
installieren() {
  als_spieler "$wine64" "$@"
  als_spieler "$wineserver" -w
}
# The uninstall entry under $1 (HKCU or HKLM) as reg shows it; fails where there is none.
eintrag() {
  local text
  text=$(als_spieler "$wine64" reg query "$1\\$abmelden" 2>/dev/null) || return 1
  tr -d '\r' <<<"$text"
}
# The name the entry under $1 gives "Apps & features", whole: reg shows it in
# the console's code page, and exports it in Unicode.
anzeigename() {
  als_spieler "$wine64" reg export "$1\\$abmelden" "$(windows_pfad "$zuhause/eintrag.reg")" /y >/dev/null 2>&1 ||
    return 1
  iconv -f UTF-16 -t UTF-8 "$zuhause/eintrag.reg" | tr -d '\r' | sed -n 's/^"DisplayName"="\(.*\)"$/\1/p'
}

# The installation of version $2 in scope $1 (HKCU or HKLM) is whole: every
# file, the mark that tells the game it is installed, the Start menu link of
# its name ($3, else Kringlospiel) to its program, and an entry of that name
# with publisher, version, icon, size, place and the uninstaller.
installiert() {
  local wurzel=$1 version=$2 name=${3:-Kringlospiel} d=${ordner[$1]} datei wert eintrag groesse link
  for datei in kringlospiel.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
               libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll lizenzen/GPL-3.0-or-later.txt \
               lizenzen/LIESMICH.txt installiert.txt deinstallieren.exe; do
    [ -f "$d/$datei" ] || fehler "the installation in $d lacks $datei"
  done
  link="${menue[$wurzel]}/$name.lnk"
  [ -f "$link" ] || fehler "no Start menu entry at $link: $(ls "${menue[$wurzel]}")"
  # The link names the program in the folder (read whole: grep -q would break the pipe).
  [[ "$(tr -d '\0' <"$link")" == *"$(laufwerk_pfad "$d")\kringlospiel.exe"* ]] ||
    fehler "the Start menu entry $link does not start $d/kringlospiel.exe"
  eintrag=$(eintrag "$wurzel") || fehler "no uninstall entry under $wurzel"
  [ "$(anzeigename "$wurzel")" = "$name" ] ||
    fehler "the uninstall entry under $wurzel is named \"$(anzeigename "$wurzel")\", not \"$name\""
  for wert in "DisplayVersion.*REG_SZ *${version//./\\.}\$" "Publisher.*Kringlospiel-Team" \
              'DisplayIcon.*kringlospiel\.exe' "InstallLocation.*\\\\Kringlospiel\$" \
              "UninstallString.*deinstallieren\\.exe\" ${schalter[$wurzel]}\$" \
              "QuietUninstallString.*deinstallieren\\.exe\" ${schalter[$wurzel]} /S\$" "EstimatedSize.*0x"; do
    grep -q "$wert" <<<"$eintrag" || fehler "the uninstall entry under $wurzel lacks $wert: $eintrag"
  done
  groesse=$(($(grep EstimatedSize <<<"$eintrag" | awk '{ print $NF }')))
  [ "$groesse" -ge $(($(du -sk "$d" | cut -f1) * 9 / 10)) ] || fehler "EstimatedSize $groesse KiB is not the folder's size"
}
# Nothing of scope $1 is there: no folder but its tables, no link, no entry.
nicht_installiert() {
  local rest
  rest=$(find "${ordner[$1]}" -not -name highscore.txt 2>/dev/null | grep -vx "${ordner[$1]}" || true)
  [ -z "$rest" ] || fehler "left in ${ordner[$1]}: $rest"
  rest=$(find "${menue[$1]}" -name 'Kringlospiel*.lnk' 2>/dev/null)
  [ -z "$rest" ] || fehler "the Start menu entry $rest is there"
  ! eintrag "$1" >/dev/null || fehler "there is an uninstall entry under $1"
}
# Uninstalls scope $1 silently as its entry says.
deinstallieren() {
  local befehl programm
  befehl=$(eintrag "$1" | sed -n 's/^ *QuietUninstallString *REG_SZ *//p') || fehler "no uninstall entry under $1"
  programm=${befehl#\"}
  programm=${programm%%\"*}
  # shellcheck disable=SC2086  # the switches after the program
  installieren "$programm" ${befehl#*\" }
}
# $1 Start menu links of the game, all told.
links() {
  local zahl
  zahl=$(find "$laufwerk" -name 'Kringlospiel*.lnk' | wc -l)
  [ "$zahl" -eq "$1" ] || fehler "$zahl Start menu entries, not $1: $(find "$laufwerk" -name 'Kringlospiel*.lnk')"
}

# A table as an administrator would put it next to the program, ten entries;
# the player's own one has five.
for ((i = 0; i < 10; i++)); do printf 'Spieler %s\r\n %s\r\n' "$i" $((1000 - 100 * i)); done >"$tmp/zehn.txt"
head -n 10 "$tmp/zehn.txt" >"$tmp/fuenf.txt"
eigene="$laufwerk/users/$spieler/AppData/Roaming/kringlospiel/kringlospiel"
# Where the game says its controls lie: a file the player may write, by its Windows name.
steuerelemente_datei=$tmp/steuerelemente.txt
install -o "$uid" -g "$gid" -m 644 /dev/null "$steuerelemente_datei"
liste_zeigen() {
  liste=$(liste_oeffnen)
  warte 5 name_zu_sehen 0 || fehler "the list shows no name in its first row"
  "$@"
  liste_schliessen
}
letzte_zeile_voll() { name_zu_sehen 9 || fehler "without an own table the list does not show the one next to the program"; }
letzte_zeile_leer() { ! name_zu_sehen 9 || fehler "the list shows the table next to the program, not the player's own"; }
# Without an own table the list shows table $1, the one next to the program:
# all ten rows, the first with $1's first name, as the program reports it.
zeigt_die_tabelle() {
  local name soll
  letzte_zeile_voll
  name=$(name_daneben Highscoreliste 1. 1)
  soll=$(head -n1 "$1" | tr -d '\r')
  [ "$name" = "$soll" ] || fehler "the list's first name is \"$name\", not \"$soll\""
}
# The game installed in folder $1, started as the player: it shows the table
# next to the program in folder $2 (the same unless given), which must hold $3
# (zehn.txt unless given), until the player has his own, and changes neither.
spielen_in() {
  local daneben=${2:-$1} tabelle=${3:-$tmp/zehn.txt}
  rm -rf "$(dirname "$eigene")"
  als_spieler KRINGLO_STEUERELEMENTE="$(windows_pfad "$steuerelemente_datei")" \
    "$wine64" "$1/kringlospiel.exe" >"$tmp/spiel.log" 2>&1 &
  spiel_pid=$!
  spiel_log=$tmp/spiel.log
  start=$(startseite_fenster)
  liste_zeigen zeigt_die_tabelle "$tabelle"
  install -d -o "$uid" -g "$gid" "$(dirname "$eigene")" "$eigene"
  install -o "$uid" -g "$gid" -m 644 "$tmp/fuenf.txt" "$eigene/highscore.txt"
  liste_zeigen letzte_zeile_leer
  spiel_verlassen
  als_spieler "$wineserver" -w
  cmp -s "$daneben/highscore.txt" "$tabelle" || fehler "the table next to the program changed"
  cmp -s "$eigene/highscore.txt" "$tmp/fuenf.txt" || fehler "the player's table changed without a game won"
}
# Both tables are as they were.
tabellen_da() {
  cmp -s "$1/highscore.txt" "$tmp/zehn.txt" || fehler "the table next to the program in $1 is gone or changed"
  cmp -s "$eigene/highscore.txt" "$tmp/fuenf.txt" || fehler "the player's table in %APPDATA% is gone or changed"
}

schritt "installing silently for the player"
installieren "$installer" /S
installiert HKCU "$version"
nicht_installiert HKLM
[ "$(manifest_stufe "$eigen_ordner/deinstallieren.exe")" = 'requestedExecutionLevel level="asInvoker"' ] ||
  fehler "the uninstaller's manifest asks for $(manifest_stufe "$eigen_ordner/deinstallieren.exe")"

schritt "installing once more over it, /CurrentUser said"
installieren "$installer" /S /CurrentUser
installiert HKCU "$version"
nicht_installiert HKLM
links 1

schritt "the game in the player's installation, whose folder the player may write"
install -o "$uid" -g "$gid" -m 644 "$tmp/zehn.txt" "$eigen_ordner/highscore.txt"
spielen_in "$eigen_ordner"

schritt "an older build for all users beside it, then this one over that"
installieren "$aelter" /S /AllUsers
installiert HKLM "$alte_version"
installieren "$installer" /S /AllUsers
installiert HKLM "$version"
installiert HKCU "$version"
links 2

schritt "the game in the installation for all users, which the player may not write"
cp "$tmp/zehn.txt" "$alle_ordner/highscore.txt"
chmod -R a-w "$alle_ordner"
spielen_in "$alle_ordner"
chmod -R u+w "$alle_ordner"

schritt "uninstalling for all users, started by hand in its folder: the player's installation stays, and both tables"
installieren "C:\\Program Files\\Kringlospiel\\deinstallieren.exe" /S
nicht_installiert HKLM
installiert HKCU "$version"
tabellen_da "$alle_ordner"

schritt "uninstalling for the player: both tables stay"
deinstallieren HKCU
nicht_installiert HKCU
tabellen_da "$eigen_ordner"

schritt "an older build for all users alone, then this one for the player: the two named apart"
# The player's own folder keeps no table now: his list begins with the one for all users.
mv "$eigen_ordner/highscore.txt" "$tmp/eigen_daneben.txt"
installieren "$aelter" /S /AllUsers
installiert HKLM "$alte_version"
for ((i = 0; i < 10; i++)); do printf 'Alle %s\r\n %s\r\n' "$i" $((2000 - 100 * i)); done >"$tmp/alle.txt"
cp "$tmp/alle.txt" "$alle_ordner/highscore.txt"
chmod -R a-w "$alle_ordner"
# Everything of the installation for all users: its entry, files and link.
fuer_alle() {
  eintrag HKLM
  (cd "$alle_ordner" && find . -type f -print0 | sort -z | xargs -0 md5sum)
  md5sum "${menue[HKLM]}/Kringlospiel.lnk"
}
vorher=$(fuer_alle)
unberuehrt() { [ "$(fuer_alle)" = "$vorher" ] || fehler "the installation for all users changed: $(diff <(echo "$vorher") <(fuer_alle))"; }
installieren "$installer" /S /CurrentUser
installiert HKCU "$version" "$eigener_name"
installiert HKLM "$alte_version"
links 2
unberuehrt
marke=$(iconv -f UTF-16 -t UTF-8 "$eigen_ordner/installiert.txt" | tr -d '\r')
grep -qxF "Für alle Benutzer: $(laufwerk_pfad "$alle_ordner")" <<<"$marke" ||
  fehler "the mark does not name the installation for all users: $marke"

schritt "the player's game begins his table with the one for all users, and changes nothing of it"
spielen_in "$eigen_ordner" "$alle_ordner" "$tmp/alle.txt"
unberuehrt

schritt "uninstalling the player's: the one for all users stays as it was"
deinstallieren HKCU
nicht_installiert HKCU
links 1
unberuehrt
chmod -R u+w "$alle_ordner"
deinstallieren HKLM
nicht_installiert HKLM
install -d -o "$uid" -g "$gid" "$eigen_ordner"  # gone with its last file
mv "$tmp/eigen_daneben.txt" "$eigen_ordner/highscore.txt"

schritt "an older build for the player, then this one over it"
installieren "$aelter" /S
installiert HKCU "$alte_version"
installieren "$installer" /S
installiert HKCU "$version"
nicht_installiert HKLM
links 1
tabellen_da "$eigen_ordner"
echo "PASSED: the manifests ask for no elevation; installed for the player and for all users, each with its folder," \
  "Start menu and uninstall entries; uninstalled scope by scope with every table kept; upgraded in place"
