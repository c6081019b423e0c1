#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine: installed silently for all users into
# Program Files with a Start menu entry and an entry in "Apps & features";
# the installed game, which cannot write next to itself there, keeps each
# player's table in %APPDATA%; uninstalled silently, it leaves nothing in
# Program Files but the player's table in %APPDATA%.
#   bash tests/wine/installer.sh build-windows/kringlospiel-1.0-windows-x64-setup.exe
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/wine_umgebung.sh"
installer=$(realpath "$1")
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
als_spieler() {
  setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i HOME="$zuhause" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" WINEPREFIX="$zuhause/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 "$@"
}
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
ziel="$laufwerk/Program Files/Kringlospiel"
verknuepfung="$laufwerk/ProgramData/Microsoft/Windows/Start Menu/Programs/Kringlospiel.lnk"
abmelden='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kringlospiel'

schritt "installing silently"
als_spieler "$wine64" "$installer" /S
als_spieler "$wineserver" -w
for datei in kringlospiel.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
             libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll lizenzen/GPL-3.0-or-later.txt \
             lizenzen/LIESMICH.txt deinstallieren.exe; do
  [ -f "$ziel/$datei" ] || fehler "the installation lacks $datei"
done
[ -f "$verknuepfung" ] || fehler "no Start menu entry"
eintrag=$(als_spieler "$wine64" reg query "$abmelden" 2>/dev/null | tr -d '\r')
for wert in "DisplayName.*Kringlospiel" "DisplayVersion.*1\.0" "Publisher.*Kringlospiel-Team" \
            'DisplayIcon.*kringlospiel\.exe' 'UninstallString.*deinstallieren\.exe' \
            'QuietUninstallString.*deinstallieren\.exe" /S' "EstimatedSize.*0x"; do
  grep -q "$wert" <<<"$eintrag" || fehler "the uninstall entry lacks $wert: $eintrag"
done
groesse=$(($(grep EstimatedSize <<<"$eintrag" | awk '{ print $NF }')))
[ "$groesse" -ge $(($(du -sk "$ziel" | cut -f1) * 9 / 10)) ] || fehler "EstimatedSize $groesse KiB is not the folder's size"

# A table as an administrator would put it next to the program, ten entries;
# the player's own one has five.
for ((i = 0; i < 10; i++)); do printf 'Spieler %s\r\n %s\r\n' "$i" $((1000 - 100 * i)); done >"$tmp/zehn.txt"
head -n 10 "$tmp/zehn.txt" >"$tmp/fuenf.txt"
cp "$tmp/zehn.txt" "$ziel/highscore.txt"
chmod -R a-w "$ziel"

schritt "the installed game, started as a player"
# Where the game says its controls lie: a file the player may write, by its Windows name.
steuerelemente_datei=$tmp/steuerelemente.txt
install -o "$uid" -g "$gid" -m 644 /dev/null "$steuerelemente_datei"
als_spieler KRINGLO_STEUERELEMENTE="$(windows_pfad "$steuerelemente_datei")" \
  "$wine64" "C:\\Program Files\\Kringlospiel\\kringlospiel.exe" >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!
spiel_log=$tmp/spiel.log
start=$(startseite_fenster)
liste_zeigen() {
  liste=$(liste_oeffnen)
  warte 5 name_zu_sehen 0 || fehler "the list shows no name in its first row"
  "$@"
  liste_schliessen
}
letzte_zeile_voll() { name_zu_sehen 9 || fehler "without an own table the list does not show the one next to the program"; }
letzte_zeile_leer() { ! name_zu_sehen 9 || fehler "the list shows the table next to the program, not the player's own"; }
liste_zeigen letzte_zeile_voll
eigene="$laufwerk/users/$spieler/AppData/Roaming/kringlospiel/kringlospiel"
install -d -o "$uid" -g "$gid" "$(dirname "$eigene")" "$eigene"
install -o "$uid" -g "$gid" -m 644 "$tmp/fuenf.txt" "$eigene/highscore.txt"
liste_zeigen letzte_zeile_leer
spiel_verlassen
cmp -s "$ziel/highscore.txt" "$tmp/zehn.txt" || fehler "the table next to the program changed"

schritt "uninstalling silently"
chmod -R u+w "$ziel"
rm "$ziel/highscore.txt"
als_spieler "$wine64" "C:\\Program Files\\Kringlospiel\\deinstallieren.exe" /S
als_spieler "$wineserver" -w
[ ! -e "$ziel" ] || fehler "left in Program Files: $(find "$ziel")"
[ ! -e "$verknuepfung" ] || fehler "the Start menu entry is still there"
! als_spieler "$wine64" reg query "$abmelden" >/dev/null 2>&1 || fehler "the uninstall entry is still there"
cmp -s "$eigene/highscore.txt" "$tmp/fuenf.txt" || fehler "uninstalling touched the player's table"
echo "PASSED: installed silently with Start menu and uninstall entries, the player's table in %APPDATA%, uninstalled silently"
