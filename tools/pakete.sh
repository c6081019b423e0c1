#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs from the machine's own apt sources what a purpose needs on Debian 12,
# where missing:
#   bash tools/pakete.sh spielen [testen] [windows]
# spielen: build and play; testen: the Linux tests; windows: the Windows build and
# its tests under Wine. Only what is missing is installed: no package the machine
# has is upgraded, replaced or removed (the run stops and names it instead).
set -euo pipefail
declare -A zweck=(
  [spielen]="build-essential cmake qt6-base-dev libgl-dev libxcb-xkb-dev fonts-liberation2"
  [testen]="ccache libgtest-dev xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils wmctrl openbox
            clang libclang-rt-14-dev imagemagick librsvg2-bin dpkg-dev file desktop-file-utils
            lintian appstream reuse man-db groff-base locales weston qt6-wayland
            xserver-xorg-core xserver-xorg-video-dummy"
  # Cross compiler, the host's Qt tools, installer, and Wine with a display to play it on.
  [windows]="ccache g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build nsis wine64 libgtest-dev
             dpkg-dev xvfb xauth xdotool x11-utils x11-apps openbox imagemagick locales"
)
[ $# -gt 0 ] || set -- spielen
pakete=()
for z in "$@"; do
  [ -n "${zweck[$z]:-}" ] || { echo "unknown purpose '$z' (spielen, testen, windows)" >&2; exit 2; }
  pakete+=(${zweck[$z]})  # split at blanks and line ends
done
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
fehlt=()
for p in $(printf '%s\n' "${pakete[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  echo "installing: ${fehlt[*]}"
  "${als_root[@]}" apt-get update -qq
  # Asked first: what would be upgraded or removed stays as it is, and the run says so.
  plan=$(LC_ALL=C apt-get install -s --no-install-recommends "${fehlt[@]}")
  angetastet=$(sed -nE 's/^(Remv [^ ]+.*|Inst [^ ]+ \[[^]]+\].*)$/  \1/p' <<<"$plan")
  if [ -n "$angetastet" ]; then
    printf '%s\n' "installing ${fehlt[*]} would change packages this machine has:" "$angetastet" \
      "install the missing ones by hand as suits this machine, then run this again" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi
# The tests also run as on a German desktop, whose decimal comma the C library takes from LANG.
if [[ " $* " == *" testen "* || " $* " == *" windows "* ]]; then
  locale -a | grep -qx 'de_DE.utf8' || "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
