#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How tools/qt-windows.sh finds the host's Qt release and fetches its source,
# against a made-up machine: dpkg-query and apt-get are stand-ins that write down
# what they were asked, apt-config reads a sources configuration of the test's
# own. No network, no root, nothing of this machine's apt touched.
#   bash tests/werkzeuge/qt_quelle.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/kringlospiel-qt-quelle.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
source "$hier/tests/pruefstand/grund.sh"

# --- the made-up machine
mkdir -p "$tmp/bin" "$tmp/etc/sources.list.d"
cat > "$tmp/bin/dpkg-query" <<'EOF'
#!/bin/bash
# Only the host's Qt is installed, at the release the test names.
[ "${!#}" = qt6-base-dev ] && [ -n "$FAKE_QT" ] || exit 1
printf '%s' "$FAKE_QT"
EOF
cat > "$tmp/bin/apt-get" <<'EOF'
#!/bin/bash
# Writes down each call. A source is found where the machine has deb-src entries
# (FAKE_DEBSRC) or where a private sources directory offers one; FAKE_NETZ=aus
# makes every download fail.
echo "$*" >> "$FAKE_PROTOKOLL"
teile=$(printf '%s\n' "$@" | sed -n 's/^Dir::Etc::sourceparts=//p')
gefunden() {
  [ -n "$teile" ] && { [ "${FAKE_NETZ:-}" = aus ] && return 1; grep -qs 'deb-src' "$teile"/*; return; }
  [ -n "${FAKE_DEBSRC:-}" ]
}
case " $* " in
  *" update "*) [ -n "$teile" ] && cat "$teile"/* > "$FAKE_PRIVAT"; [ "${FAKE_NETZ:-}" != aus ] ;;
  *" --print-uris "*) gefunden ;;
  *" source "*) letztes=${!#}; gefunden && mkdir -p "${letztes%%=*}-${letztes#*=}" ;;
  *) exit 100 ;;
esac
EOF
chmod +x "$tmp/bin/"*
cat > "$tmp/etc/sources.list" <<'EOF'
# a one-line entry with options, and one that is only a comment
deb [signed-by=/usr/share/keyrings/eins.gpg] file:/srv/archiv-eins bookworm main contrib
# deb file:/srv/archiv-alt bookworm main
EOF
cat > "$tmp/etc/sources.list.d/debian.sources" <<'EOF'
Types: deb
# a comment inside a stanza
URIs: file:/srv/archiv-zwei
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: file:/srv/archiv-aus
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
URIs: file:/srv/archiv-drei
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
# The releases are the machine's own Qt and what Debian would make of it: a point
# release and a backport.
read -r paket installiert < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev) ||
  fehler "qt6-base-dev is not installed"
punkt=$installiert+deb12u1
printf '%s\n' "Dir::Etc::sourcelist \"$tmp/etc/sources.list\";" \
  "Dir::Etc::sourceparts \"$tmp/etc/sources.list.d\";" > "$tmp/apt.conf"
export APT_CONFIG=$tmp/apt.conf TMPDIR=$tmp PATH=$tmp/bin:$PATH FAKE_PROTOKOLL=$tmp/protokoll FAKE_PRIVAT=$tmp/privat
maschine_vorher=$(cd "$tmp/etc" && find . -type f -exec sha256sum {} + | sort)
source "$hier/tools/qt-quelle.sh"

# --- the release: the host's, whatever Debian point release it is
for fall in "$paket $installiert" "$paket $punkt" "$paket $installiert~bpo12+1"; do
  [ "$(FAKE_QT=$fall qt_quelle_version)" = "$fall" ] || fehler "the release read is not '$fall'"
  ziel=$(FAKE_QT=$fall KRINGLO_CACHE=$tmp/cache bash "$hier/tools/qt-windows.sh" --ziel)
  [[ "$ziel" == "$tmp/cache/qt-${installiert%%+*}-windows-x64-"* ]] || fehler "cache entry '$ziel' for $fall"
  echo "$ziel" >> "$tmp/ziele"
done
[ "$(sort -u "$tmp/ziele" | wc -l)" -eq 3 ] || fehler "two releases share a cache entry: $(cat "$tmp/ziele")"
[ ! -e "$tmp/cache" ] || fehler "--ziel made something in the cache"
if meldung=$(FAKE_QT= qt_quelle_version 2>&1); then fehler "no Qt installed, yet a release: $meldung"; fi
[[ "$meldung" == *"qt6-base-dev is not installed"* ]] || fehler "no Qt installed: '$meldung'"

# --- the machine has deb-src entries: they are used as they are
: > "$FAKE_PROTOKOLL"
(cd "$tmp" && FAKE_DEBSRC=ja qt_quelle_holen "$paket" "$punkt") || fehler "sources present: no fetch"
[ -d "$tmp/$paket-$punkt" ] || fehler "sources present: nothing fetched"
grep -qxF "source -qq $paket=$punkt" "$FAKE_PROTOKOLL" ||
  fehler "sources present: not fetched with the machine's own entries: $(cat "$FAKE_PROTOKOLL")"
! grep -q "Dir::\| update" "$FAKE_PROTOKOLL" || fehler "sources present, yet a private list: $(cat "$FAKE_PROTOKOLL")"

# --- no deb-src entries: the machine's binary entries, as source entries, privately
: > "$FAKE_PROTOKOLL"
rm -rf "$tmp/qt6-base-"*
(cd "$tmp" && qt_quelle_holen "$paket" "$punkt") || fehler "no sources: no fetch"
[ -d "$tmp/$paket-$punkt" ] || fehler "no sources: nothing fetched"
erwartet="deb-src [signed-by=/usr/share/keyrings/eins.gpg] file:/srv/archiv-eins bookworm main contrib
Types: deb-src
URIs: file:/srv/archiv-zwei
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: file:/srv/archiv-drei
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
[ "$(cat "$FAKE_PRIVAT")" = "$erwartet" ] || fehler "the private sources were
$(cat "$FAKE_PRIVAT")
not
$erwartet"
for aufruf in "update -qq" "source -qq $paket=$punkt"; do
  zeile=$(grep -F " $aufruf" "$FAKE_PROTOKOLL") && [[ "$zeile" == *" $aufruf" ]] ||
    fehler "no private '$aufruf': $(cat "$FAKE_PROTOKOLL")"
  for o in Dir::Etc::sourcelist=/dev/null "Dir::Etc::sourceparts=$tmp/kringlo-apt." "Dir::State::lists=$tmp/kringlo-apt."; do
    [[ "$zeile" == *"-o $o"* ]] || fehler "'$aufruf' without -o $o: $zeile"
  done
done
[ "$(cd "$tmp/etc" && find . -type f -exec sha256sum {} + | sort)" = "$maschine_vorher" ] ||
  fehler "the machine's apt configuration changed"
[ -z "$(find "$tmp" -maxdepth 1 -name 'kringlo-apt.*')" ] || fehler "the private apt directory was left behind"

# --- no sources and no network: a message saying what to configure, exit 3
set +e
meldung=$(cd "$tmp" && FAKE_NETZ=aus qt_quelle_holen "$paket" "$installiert" 2>&1)
rc=$?
set -e
[ "$rc" -eq 3 ] || fehler "unreachable sources: exit $rc, not 3"
[[ "$meldung" == *"deb-src"* && "$meldung" == *"mirror can be reached"* ]] ||
  fehler "unreachable sources: the message does not say what to configure: $meldung"
[ "$(cd "$tmp/etc" && find . -type f -exec sha256sum {} + | sort)" = "$maschine_vorher" ] ||
  fehler "the machine's apt configuration changed"
echo "PASSED: the host's release, its cache entry, and its source with and without deb-src entries"
