# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the tests that run the Windows build under Wine, each in a Wine
# prefix of its own below $tmp. Sourced by spielplatz (tests/pruefstand/spiel.sh).

wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# A new Wine prefix in $tmp/wine, set up as a Windows desktop would be: Arial
# is there (Liberation Sans, drawn with the same widths), and Wine asks to
# install neither Mono nor Gecko, which the game does not use. Where
# KRINGLO_WINE_VORLAGE names a prefix made so before (tests/wine/vorlage.sh), it
# is a copy of that one: a new prefix takes Wine a quarter of a minute.
wine_einrichten() {
  befehle_da "$wine64" "$wineserver"
  export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
  if [ -n "${KRINGLO_WINE_VORLAGE:-}" ]; then
    [ -f "$KRINGLO_WINE_VORLAGE/fertig" ] || fehler "no Wine prefix in $KRINGLO_WINE_VORLAGE (the test wine_vorlage makes it)"
    cp -a "$KRINGLO_WINE_VORLAGE/wine" "$WINEPREFIX"
    return
  fi
  "$wine64" wineboot -i >"$tmp/wineboot.log" 2>&1 || { cat "$tmp/wineboot.log"; fehler "wineboot failed"; }
  wine_arial
  "$wineserver" -w
}

# Arial and Arial Bold drawn as Liberation Sans in the prefix, as the command
# before the Wine program ($@, e.g. one that runs it as another user) runs it.
wine_arial() {
  local schrift
  for schrift in "Arial" "Arial Bold"; do
    "$@" "$wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$schrift" /t REG_SZ /d "Liberation Sans" /f \
      >/dev/null 2>&1 || fehler "the font replacement for $schrift could not be set"
  done
}

# The prefix's roaming application data (%APPDATA%) as a Unix path.
wine_appdata() { echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"; }

# A Windows path for the Unix path $1 (Wine's drive Z: is the root).
windows_pfad() { echo "Z:$(realpath -m "$1" | tr / '\\')"; }
