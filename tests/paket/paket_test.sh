#!/usr/bin/env bash
# The Debian package as a player gets it: built with CPack, installed with dpkg,
# started as an ordinary user whose home is a fresh directory, driven with
# xdotool under Xvfb, and removed again. The program directory /usr/bin cannot
# be written by that user, so the highscores must live in the per-user data
# directory and nowhere else. A kringlospiel package installed before is
# replaced, and removed at the end like the test's own.
#
#   bash tests/paket/paket_test.sh [build directory]    (as root; exit 77 = skipped)
set -euo pipefail

build=$(realpath "${1:-build}")
paket=kringlospiel

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the package test installs with dpkg -i and needs root"
  exit 77
fi
for befehl in cpack dpkg dpkg-deb Xvfb xdotool xwd convert setpriv; do
  command -v "$befehl" >/dev/null || { echo "FAILED: $befehl is missing (bash tools/pakete.sh installs it)"; exit 1; }
done

# One run at a time on this machine: the package is installed system-wide.
exec 9>/run/lock/kringlospiel-paket-test.lock
flock -w 300 9 || { echo "FAILED: another package test holds the lock"; exit 1; }

tmp=$(mktemp -d /tmp/kringlospiel-paket.XXXXXX)
chmod 755 "$tmp"
xvfb_pid=
spiel_pid=
installiert=0
aufraeumen() {
  [ -n "$spiel_pid" ] && kill "$spiel_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ "$installiert" -eq 1 ]; then
    dpkg -r "$paket" >/dev/null 2>&1 || echo "could not remove the package $paket"
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

source "$(dirname "$(realpath "$0")")/../x11.sh"

schritt "building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fehler "cpack"; }
deb=$(echo "$tmp"/paket/"$paket"_*.deb)
[ -f "$deb" ] || fehler "no .deb was built"

inhalt=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
erwartet="usr/bin/kringlospiel
usr/share/applications/kringlospiel.desktop
usr/share/icons/hicolor/32x32/apps/kringlospiel.png
usr/share/icons/hicolor/48x48/apps/kringlospiel.png
usr/share/icons/hicolor/scalable/apps/kringlospiel.svg"
[ "$inhalt" = "$erwartet" ] || fehler "the package holds
$inhalt
instead of
$erwartet"
abhaengig=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
  [[ ", $abhaengig," == *", $p "* || ", $abhaengig," == *", $p,"* ]] || fehler "Depends lacks $p: $abhaengig"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fehler "Section is not games"

schritt "installing it"
installiert=1
dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fehler "dpkg -i"; }
[ "$(dpkg-query -W -f='${Status}' "$paket")" = "install ok installed" ] || fehler "dpkg does not list it as installed"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/kringlospiel.desktop || fehler "the desktop entry is not valid"
fi
grep -qx 'Exec=kringlospiel' /usr/share/applications/kringlospiel.desktop || fehler "Exec line"
grep -qx 'Icon=kringlospiel' /usr/share/applications/kringlospiel.desktop || fehler "Icon line"

# A user who owns nothing but a fresh home.
spieler=nobody
uid=$(id -u "$spieler")
gid=$(id -g "$spieler")
zuhause=$tmp/home
laufzeit=$tmp/laufzeit
mkdir -m 700 "$zuhause" "$laufzeit"
ablage=$zuhause/.local/share/kringlospiel/kringlospiel
mkdir -p "$ablage"
tabelle=(Kringlokönigin 2700 "Bernd Brösel" 2456 Ulvarin 1607 Anna 1393 Zoe 1107
         Max 998 Ida 879 Tom 794 Eva 499 Ole 300)
for ((i = 0; i < 20; i += 2)); do
  printf '%s\r\n' "${tabelle[i]}" " ${tabelle[i + 1]}"
done > "$ablage/highscore.txt"
cp "$ablage/highscore.txt" "$tmp/tabelle.txt"
chown -R "$uid:$gid" "$zuhause" "$laufzeit"
touch "$tmp/beginn"
sleep 1  # file times have one-second steps on some file systems

schritt "starting the installed game as $spieler under Xvfb"
xvfb_starten "$tmp"

setpriv --reuid="$uid" --regid="$gid" --clear-groups \
  env -i HOME="$zuhause" XDG_RUNTIME_DIR="$laufzeit" DISPLAY="$DISPLAY" LANG=C.UTF-8 PATH=/usr/bin:/bin \
  /usr/bin/kringlospiel >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!
spiel_log=$tmp/spiel.log

warte 20 sichtbar "Das leckerste Kringlospiel" || fehler "the start page did not appear"
start=$(fenster "Das leckerste Kringlospiel")
# Magenta right of the name box and above "Spiel Beginnen!".
startseite_zu_sehen() { [ "$(anteil "$start" 720 50 280 330 "#FF00FF")" -ge 95 ]; }
warte 10 startseite_zu_sehen || fehler "the start page does not show its background"

schritt "opening the highscore list"
klick_twips "$start" 3907 7447  # "Highscoreliste"
warte 10 sichtbar Highscoreliste || fehler "the highscore list did not open"
liste=$(fenster Highscoreliste)
# The white name cells (345 x 33 pixels) of the first and the last row show black
# text only when the table was read from the per-user directory.
name_zu_sehen() { [ "$(pixelzahl "$liste" 88 $((16 + 48 * $1)) 345 33 "#000000")" -gt 30 ]; }
warte 5 name_zu_sehen 0 || fehler "the list shows no name in its first row"
name_zu_sehen 9 || fehler "the list shows no name in its last row"
klick_twips "$liste" 8227 8527  # "Zurück zur Startseite"
warte 10 weg Highscoreliste || fehler "the highscore list did not close"

schritt "leaving the game"
spiel_verlassen "$start"

schritt "checking where the highscores are"
cmp -s "$ablage/highscore.txt" "$tmp/tabelle.txt" || fehler "the per-user table changed without a game won"
[ ! -e /usr/bin/highscore.txt ] || fehler "/usr/bin/highscore.txt exists"
neu=$(find /usr -xdev -newer "$tmp/beginn" -iname '*highscore*' -print)
[ -z "$neu" ] || fehler "highscores under the install prefix: $neu"
# Outside its home the player can write only where everybody can.
fremd=$(find /tmp /var/tmp /dev/shm /run \( -path "$tmp" -prune \) -o -user "$uid" -newer "$tmp/beginn" -print)
[ -z "$fremd" ] || fehler "the game wrote outside its home: $fremd"

schritt "removing the package"
dpkg -r "$paket" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fehler "dpkg -r"; }
installiert=0
[ ! -e /usr/bin/kringlospiel ] || fehler "/usr/bin/kringlospiel is still there after dpkg -r"
[ ! -e /usr/share/applications/kringlospiel.desktop ] || fehler "the desktop entry is still there after dpkg -r"

echo "PASSED: package built, installed, played as $spieler, removed"
