#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for 64-bit Windows from Debian's own source package, with only what
# the game needs, and keeps it in a cache outside the clone. Prints the path of
# the installed Qt. A second run with the same version and options reuses it.
#   KRINGLO_CACHE   where the cache lives (default /var/cache/kringlospiel)
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
# The host's tools (moc, rcc, uic) build Qt for Windows, so both must be the same release.
QT_PAKET=qt6-base
QT_VERSION=6.4.2+dfsg-10
kette=$hier/packaging/windows/mingw-w64-x86_64.cmake

optionen=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Debian's +dfsg source drops wintab; qwindows.dll does not link with DirectWrite 3.
  -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
  # Nothing from the build machine's libraries: Qt's bundled copies.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
)
schluessel=$( { echo "$QT_PAKET $QT_VERSION"; printf '%s\n' "${optionen[@]}"; cat "$kette"; } | sha256sum | cut -c1-12)
cache=${KRINGLO_CACHE:-/var/cache/kringlospiel}
ziel=$cache/qt-${QT_VERSION%%+*}-windows-x64-$schluessel
if [ -f "$ziel/.fertig" ]; then echo "$ziel"; exit 0; fi

host=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ "$host" != "$QT_VERSION" ]; then
  echo "the host's Qt is '$host', the Windows build needs the same $QT_VERSION" >&2
  exit 1
fi
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
quellen=/etc/apt/sources.list.d/kringlospiel-quellen.sources
if ! apt-get source --print-uris "$QT_PAKET=$QT_VERSION" >/dev/null 2>&1; then
  # Debian's sources for bookworm, next to the binary packages.
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${als_root[@]}" tee "$quellen" >/dev/null
  "${als_root[@]}" apt-get update -qq
fi

arbeit=$(mktemp -d /var/tmp/kringlo-qt.XXXXXX)
trap 'rm -rf "$arbeit"' EXIT
chmod 755 "$arbeit"  # apt fetches as its own user
cd "$arbeit"
# apt-get source checks the signed .dsc and every file's checksum.
apt-get source -qq "$QT_PAKET=$QT_VERSION" >/dev/null 2>quelle.log || { cat quelle.log >&2; exit 1; }
quelle=$(find . -maxdepth 1 -type d -name "$QT_PAKET-*" | head -1)
rm -rf "$ziel"
mkdir -p "$cache"
echo "building Qt for Windows into $ziel (about 20 minutes on 2 cores)" >&2
nice -n 19 cmake -G Ninja -S "$quelle" -B bau -DCMAKE_TOOLCHAIN_FILE="$kette" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$ziel" "${optionen[@]}" >configure.log 2>&1 || { tail -40 configure.log >&2; exit 1; }
nice -n 19 cmake --build bau -j"$(nproc)" >bau.log 2>&1 || { grep -m20 -B2 -A10 'error' bau.log >&2; exit 1; }
cmake --install bau >/dev/null
touch "$ziel/.fertig"
echo "$ziel"
