#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for 64-bit Windows from Debian's source of the very qt6-base release
# the host has, with only what the game needs, and keeps it in a cache outside
# the clone. Prints the path of the installed Qt. A second run with the same
# release and options reuses it; two runs at once build it once.
#   KRINGLO_CACHE   where the cache lives (default /var/cache/kringlospiel)
#   --ziel          only print the cache entry that this machine's Qt release gives
# Exit QT_QUELLE_FEHLT (tools/qt-quelle.sh): the source could not be fetched (the
# message says what to configure).
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
source "$hier/tools/qt-quelle.sh"
kette=$hier/packaging/windows/mingw-w64-x86_64.cmake

optionen=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Debian's +dfsg source drops wintab; qwindows.dll does not link with DirectWrite 3.
  -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF
  # Nothing from the build machine's libraries: Qt's bundled copies.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  # What the game never uses: the program ships qwindows.dll alone and draws with
  # the Fusion style, labels, buttons, line and plain text edits and message boxes.
  -DFEATURE_freetype=OFF -DFEATURE_direct2d=OFF -DFEATURE_style_windowsvista=OFF
  # (Menus, tool and menu bars and the main window stay: Qt's compatibility code needs
  # them; so do the item views, whose headers bring what the common style's header uses.)
  -DFEATURE_listview=OFF -DFEATURE_tableview=OFF -DFEATURE_treeview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_statusbar=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF -DFEATURE_splitter=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_splashscreen=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_undoview=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_cssparser=OFF -DFEATURE_picture=OFF -DFEATURE_graphicseffect=OFF
  -DFEATURE_spinbox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_rubberband=OFF -DFEATURE_sizegrip=OFF
  -DFEATURE_whatsthis=OFF -DFEATURE_gestures=OFF -DFEATURE_desktopservices=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_filesystemmodel=OFF -DFEATURE_filesystemwatcher=OFF -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  # Nor from Core: no MIME database, time zones or shared memory (the Windows plugin reads
  # the registry through QSettings). Translations stay: the game speaks English too.
  -DFEATURE_mimetype=OFF -DFEATURE_timezone=OFF
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
)
read -r QT_PAKET QT_VERSION < <(qt_quelle_version)
schluessel=$( { echo "$QT_PAKET $QT_VERSION"; printf '%s\n' "${optionen[@]}"; cat "$kette"; } | sha256sum | cut -c1-12)
cache=${KRINGLO_CACHE:-/var/cache/kringlospiel}
ziel=$cache/qt-${QT_VERSION%%+*}-windows-x64-$schluessel
if [ "${1:-}" = --ziel ]; then echo "$ziel"; exit 0; fi
mkdir -p "$cache"
# One build of an entry at a time: a second run waits and takes the first one's.
exec 8>"$ziel.lock"
flock 8
if [ -f "$ziel/.fertig" ]; then echo "$ziel"; exit 0; fi

# The work stays after a failure, and the next run with the same options goes on from there.
arbeit=$ziel.bau
mkdir -p "$arbeit"
chmod 755 "$arbeit"  # apt fetches as its own user
cd "$arbeit"
if [ ! -f quelle.fertig ]; then
  rm -rf "./$QT_PAKET-"*
  # apt-get source checks the signed .dsc and every file's checksum.
  qt_quelle_holen "$QT_PAKET" "$QT_VERSION" >quelle.log 2>&1 || {
    rc=$?; cat quelle.log >&2; exit "$rc"; }
  touch quelle.fertig
fi
quelle=$(find . -maxdepth 1 -type d -name "$QT_PAKET-*" | head -1)
rm -rf "$ziel"
echo "building Qt for Windows ($QT_PAKET $QT_VERSION) into $ziel (about 25 minutes on 2 cores)" >&2
[ -f bau/build.ninja ] ||
  nice -n 19 cmake -G Ninja -S "$quelle" -B bau -DCMAKE_TOOLCHAIN_FILE="$kette" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$ziel" "${optionen[@]}" >configure.log 2>&1 ||
  { tail -40 configure.log >&2; rm -rf bau; exit 1; }
nice -n 19 cmake --build bau -j"$(nproc)" >bau.log 2>&1 ||
  { grep -m20 -B2 -A10 'error' bau.log >&2; echo "the build stays in $arbeit; the next run goes on" >&2; exit 1; }
cmake --install bau >/dev/null
# What each step of the build took, for a look at what to leave out next.
cp bau/.ninja_log "$ziel/kringlospiel-ninja.log"
# The program folder's licence note names the source the DLLs were built from.
echo "$QT_PAKET $QT_VERSION" > "$ziel/kringlospiel-qt-quelle.txt"
touch "$ziel/.fertig"
cd /
rm -rf "$arbeit"
echo "$ziel"
