#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a distribution and a player get it: built with CPack,
# checked as a packager would (lintian, AppStream, desktop entry, manual page),
# installed with dpkg, started from its desktop entry as an ordinary user whose
# home is a fresh directory, driven with xdotool under Xvfb, and removed again.
# The games directory cannot be written by that user, so the highscores live in
# the per-user data directory, which starts from a table next to the program.
# dpkg installs into a throwaway root that knows the machine's packages, so the
# dependencies are checked against them, while the machine's own packages (a
# kringlospiel installed before among them) stay exactly as they were.
#
#   bash tests/paket/paket_test.sh [build directory]    (as root; exit 77 = skipped)
set -euo pipefail

build=$(realpath "${1:-build}")
paket=kringlospiel

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the package test installs with dpkg and plays as another user, which needs root"
  exit 77
fi
source "$(dirname "$(realpath "$0")")/../x11.sh"
befehle_da cpack dpkg dpkg-deb Xvfb xdotool import convert setpriv lintian appstreamcli \
           desktop-file-validate man dpkg-parsechangelog identify

spielplatz paket ""
chmod 755 "$tmp"

# What the machine has of the game before: the same must be there after.
maschine() {
  dpkg-query -W -f='${Version} ${Status}\n' "$paket" 2>/dev/null || echo "not installed"
  dpkg --verify "$paket" 2>/dev/null || true
}
vorher=$(maschine)

schritt "building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fehler "cpack"; }
deb=$(echo "$tmp"/paket/"$paket"_*.deb)
[ -f "$deb" ] || fehler "no .deb was built"

# The desktop entry's name is the game's id, which the AppStream file shares.
inhalt=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
id=$(sed -n 's|^usr/share/applications/\(.*\)\.desktop$|\1|p' <<<"$inhalt")
[[ "$id" =~ ^[a-z0-9]+(\.[a-z0-9_]+){2,}$ ]] || fehler "no desktop entry named by a reverse-DNS id: '$id'"
icons=usr/share/icons/hicolor
erwartet="usr/games/kringlospiel
usr/share/applications/$id.desktop
usr/share/doc/$paket/changelog.gz
usr/share/doc/$paket/copyright
$icons/128x128/apps/kringlospiel.png
$icons/256x256/apps/kringlospiel.png
$icons/32x32/apps/kringlospiel.png
$icons/48x48/apps/kringlospiel.png
$icons/64x64/apps/kringlospiel.png
$icons/scalable/apps/kringlospiel.svg
usr/share/man/de/man6/kringlospiel.6.gz
usr/share/man/man6/kringlospiel.6.gz
usr/share/metainfo/$id.metainfo.xml"
[ "$inhalt" = "$erwartet" ] || fehler "the package holds
$inhalt
instead of
$erwartet"
abhaengig=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
  [[ ", $abhaengig," == *", $p "* || ", $abhaengig," == *", $p,"* ]] || fehler "Depends lacks $p: $abhaengig"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fehler "Section is not games"

schritt "checking it as a packager would"
wurzel=$tmp/inhalt
dpkg-deb -x "$deb" "$wurzel"
for g in 32 48 64 128 256; do
  [ "$(identify -format %wx%h "$wurzel/$icons/${g}x$g/apps/kringlospiel.png")" = "${g}x$g" ] ||
    fehler "the ${g}x$g icon has another size"
done
# Error and warning tags fail; info tags are only shown.
lintian --fail-on error,warning --display-info "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log"; fehler "lintian finds errors or warnings"; }
grep -E '^[A-Z]: ' "$tmp/lintian.log" || true
metainfo=$wurzel/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fehler "the AppStream file names another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fehler "the AppStream file launches another entry"
appstreamcli validate --no-net "$metainfo" || fehler "appstreamcli validate"
# The whole tree: the metainfo together with the desktop entry it names.
appstreamcli validate-tree --no-net "$wurzel" || fehler "appstreamcli validate-tree"
[ "$(zcat "$wurzel/usr/share/doc/$paket/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = \
  "$(dpkg-deb -f "$deb" Version)" ] || fehler "the changelog's last entry is not the package's version"

schritt "installing it into a throwaway root that knows this machine's packages"
r=$tmp/wurzel
mkdir -p "$r/var/lib/dpkg/info" "$r/var/lib/dpkg/updates"
chmod -R 755 "$r"
# The machine's package list without the game: its dependencies must be met by what
# the machine has, and the game comes in new.
awk -v RS= -v ORS='\n\n' -v p="$paket" '$0 !~ "(^|\n)Package: " p "(\n|$)"' /var/lib/dpkg/status \
  > "$r/var/lib/dpkg/status"
rdpkg() { dpkg --root="$r" --log=/dev/null "$@"; }
rdpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fehler "dpkg -i"; }
[ "$(dpkg-query --root="$r" -W -f='${Status}' "$paket")" = "install ok installed" ] || fehler "dpkg does not list it as installed"
eintrag=$r/usr/share/applications/$id.desktop
desktop-file-validate "$eintrag" || fehler "the desktop entry is not valid"
grep -qx 'Icon=kringlospiel' "$eintrag" || fehler "Icon line"
programm=$(sed -n 's/^Exec=//p' "$eintrag")
[ "$programm" = /usr/games/kringlospiel ] || fehler "Exec is '$programm', not the installed program"
# The German manual page for a German desktop, the English one for English and C
# (man-db's top folder; it looks into the language folders along MANPATH, not along -M).
for fall in "de_DE.UTF-8 /de/man6/ TASTEN SPRACHE Leertaste Escape highscore.txt" \
            "C.UTF-8 /man/man6/ KEYS LANGUAGE Space Escape highscore.txt"; do
  read -r ort ordner woerter <<<"$fall"
  handbuch=$(LC_ALL=$ort MANPATH="$r/usr/share/man" man -w 6 kringlospiel) || fehler "man does not find the manual page under $ort"
  [[ "$handbuch" == *"$ordner"* ]] || fehler "under $ort man gives $handbuch"
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$handbuch" >"$tmp/man.txt" 2>"$tmp/man.log" ||
    { cat "$tmp/man.log"; fehler "man cannot show $handbuch"; }
  [ ! -s "$tmp/man.log" ] || { cat "$tmp/man.log"; fehler "$handbuch renders with warnings"; }
  for wort in $woerter; do
    grep -q "$wort" "$tmp/man.txt" || fehler "the rendered $handbuch lacks '$wort'"
  done
done

# A user who owns nothing but a fresh home: an account no one else has and under which
# nothing runs, not even nobody, under whom another test may run Wine meanwhile; so what
# that user leaves outside the home is the game's alone.
for uid in $(seq 61000 61999); do
  getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null || pgrep -u "$uid" >/dev/null || break
done
gid=$uid spieler="user $uid"
zuhause=$tmp/home
laufzeit=$tmp/laufzeit
mkdir -m 700 "$zuhause"  # the runtime folder spielplatz made is 700 too
ablage=$zuhause/.local/share/kringlospiel/kringlospiel
mkdir -p "$ablage"
chown -R "$uid:$gid" "$zuhause" "$laufzeit"
# A table as an administrator would put it next to the program, ten entries;
# the player's own one has five.
tabelle=(Kringlokönigin 2700 "Bernd Brösel" 2456 Ulvarin 1607 Anna 1393 Zoe 1107
         Max 998 Ida 879 Tom 794 Eva 499 Ole 300)
for ((i = 0; i < 20; i += 2)); do
  printf '%s\r\n' "${tabelle[i]}" " ${tabelle[i + 1]}"
done > "$tmp/zehn.txt"
head -n 10 "$tmp/zehn.txt" > "$tmp/fuenf.txt"
naebenan=$r/usr/games/highscore.txt
cp "$tmp/zehn.txt" "$naebenan"
touch "$tmp/beginn"
sleep 1  # file times have one-second steps on some file systems

schritt "starting the installed game from its desktop entry as $spieler under Xvfb"
xvfb_starten "$tmp"
spiel_klasse=kringlospiel
# Where the game says its controls lie: a file the player may write.
steuerelemente_datei=$tmp/steuerelemente.txt
install -o "$uid" -g "$gid" -m 644 /dev/null "$steuerelemente_datei"

# PATH without the games directory, as some desktop sessions have it.
setpriv --reuid="$uid" --regid="$gid" --clear-groups \
  env -i HOME="$zuhause" XDG_RUNTIME_DIR="$laufzeit" DISPLAY="$DISPLAY" LANG=C.UTF-8 PATH=/usr/bin:/bin \
  KRINGLO_STEUERELEMENTE="$steuerelemente_datei" "$r$programm" >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!
spiel_log=$tmp/spiel.log

start=$(startseite_fenster)
warte 10 startseite_zu_sehen || fehler "the start page does not show its background"

# The list, with a name in its first row.
liste_mit_namen() {
  liste=$(liste_oeffnen)
  warte 5 name_zu_sehen 0 || fehler "the list shows no name in its first row"
}

schritt "the list without an own table: the one next to the program"
liste_mit_namen
name_zu_sehen 9 || fehler "the list shows no name in its last row"
liste_schliessen

schritt "the list with an own table of five: that one"
install -o "$uid" -g "$gid" -m 644 "$tmp/fuenf.txt" "$ablage/highscore.txt"
liste_mit_namen
! name_zu_sehen 9 || fehler "the last row shows a name: the table next to the program was read"
liste_schliessen

schritt "leaving the game"
spiel_verlassen

schritt "checking where the highscores are"
cmp -s "$ablage/highscore.txt" "$tmp/fuenf.txt" || fehler "the player's table changed without a game won"
cmp -s "$naebenan" "$tmp/zehn.txt" || fehler "the table next to the program changed"
rm "$naebenan"
neu=$(find "$r/usr" -newer "$tmp/beginn" -iname '*highscore*' -print)
[ -z "$neu" ] || fehler "highscores under the install prefix: $neu"
# Outside its home the player can write only where everybody can.
# Other tests' folders may vanish while find walks them, even past -ignore_readdir_race.
if ! fremd=$(LC_ALL=C find /tmp /var/tmp /dev/shm /run -ignore_readdir_race \( -path "$tmp" -prune \) -o -user "$uid" \
               -newer "$tmp/beginn" -print 2>"$tmp/find.log"); then
  ! grep -qv ': No such file or directory$' "$tmp/find.log" || fehler "find failed: $(cat "$tmp/find.log")"
fi
[ -z "$fremd" ] || fehler "the game wrote outside its home: $fremd"

schritt "removing the package"
rdpkg -r "$paket" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fehler "dpkg -r"; }
for f in $erwartet; do
  [ ! -e "$r/$f" ] || fehler "/$f is still there after dpkg -r"
done

schritt "checking that the machine's packages are as they were"
[ "$(maschine)" = "$vorher" ] || fehler "the machine's $paket was
$vorher
and is now
$(maschine)"
audit=$(dpkg --audit 2>&1) || true
[ -z "$audit" ] || fehler "dpkg --audit: $audit"

echo "PASSED: package built, checked, installed, played as $spieler, removed"
