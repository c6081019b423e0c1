#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, playing and testing need on Debian 12, where missing.
set -euo pipefail
pakete=(build-essential cmake qt6-base-dev libgl-dev libgtest-dev fonts-liberation2
        xvfb xauth xdotool x11-utils x11-apps clang libclang-rt-14-dev imagemagick
        dpkg-dev file desktop-file-utils lintian appstream reuse man-db groff-base locales
        openbox weston qt6-wayland libxcb-xkb-dev wmctrl x11-xserver-utils
        xserver-xorg-core xserver-xorg-video-dummy librsvg2-bin
        # The Windows build: cross compiler, Qt's sources, installer, and Wine to play it.
        g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build nsis wine64)
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi
# The tests also run as on a German desktop, whose decimal comma the C library takes from LANG.
locale -a | grep -qx 'de_DE.utf8' || "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
