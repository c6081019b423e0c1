#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Wine prefix that the tests under Wine start from as $1/wine, with
# $1/fertig once it is whole; one made by the same Wine before is kept.
#   bash tests/wine/vorlage.sh build-windows/wine-vorlage
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/wine_umgebung.sh"
ziel=$(realpath -m "$1")
befehle_da "$wine64"
wine_version=$("$wine64" --version)
if [ "$(cat "$ziel/fertig" 2>/dev/null)" = "$wine_version" ]; then
  echo "PASSED: the Wine prefix of $wine_version is there"
  exit 0
fi
spielplatz wine_vorlage ""
unset KRINGLO_WINE_VORLAGE
wine_einrichten
rm -rf "$ziel"
mkdir -p "$ziel"
mv "$WINEPREFIX" "$ziel/wine"
echo "$wine_version" >"$ziel/fertig"
echo "PASSED: a Wine prefix of $wine_version made"
