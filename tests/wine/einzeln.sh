#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows test program under Wine in a new prefix, with the Windows
# program folder $1 (Qt, the runtime) on its DLL path.
#   bash tests/wine/einzeln.sh build-windows/kringlospiel-1.0-windows-x64 build-windows/windowstests.exe
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
ordner=$(realpath "$1")
programm=$(realpath "$2")
spielplatz windows "$ordner"
WINEPATH=$(windows_pfad "$tmp/spiel") "$wine64" "$programm" --gtest_brief=1
