#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs from the machine's own apt sources what a purpose needs on Debian 12,
# where missing:
#   bash tools/pakete.sh spielen [testen] [windows]
# spielen: build and play; testen: the Linux tests; windows: the Windows build and
# its tests under Wine. Only what is missing is installed: no package the machine
# has is removed or downgraded (the run stops and names it instead); a library that
# a new package needs at its newer release is upgraded from the same sources.
set -euo pipefail
declare -A zweck=(
  [spielen]="build-essential cmake qt6-base-dev qt6-l10n-tools libgl-dev libxcb-xkb-dev fonts-liberation2"
  [testen]="ccache libgtest-dev xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils wmctrl openbox
            clang libclang-rt-14-dev imagemagick librsvg2-bin dpkg-dev file desktop-file-utils
            lintian appstream reuse man-db groff-base locales weston qt6-wayland
            xserver-xorg-core xserver-xorg-video-dummy python3-pyatspi at-spi2-core dbus orca"
  # Cross compiler, the host's Qt tools, installer, and Wine with a display to play it on.
  [windows]="ccache g++-mingw-w64-x86-64-posix qt6-base-dev-tools qt6-l10n-tools ninja-build nsis wine64 libgtest-dev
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
  # Asked first. A new -dev package needs its library at the same version, so a
  # library older than the machine's sources offer is brought up to that release,
  # and the run names it; anything apt would remove or downgrade stays as it is,
  # and the run stops and says so.
  plan=$(LC_ALL=C apt-get install -s --no-install-recommends "${fehlt[@]}")
  angetastet="" gehoben=""
  while read -r art name alt neu _; do
    if [ "$art" = Remv ] || ! dpkg --compare-versions "${neu#(}" gt "${alt//[][]/}"; then
      angetastet+="  $art $name $alt $neu"$'\n'
    else
      gehoben+=" $name"
    fi
  done < <(grep -E '^(Remv [^ ]+|Inst [^ ]+ \[[^]]+\])' <<<"$plan" || true)
  if [ -n "$angetastet" ]; then
    printf '%s\n' "installing ${fehlt[*]} would remove or downgrade packages this machine has:" \
      "${angetastet%$'\n'}" "install the missing ones by hand as suits this machine, then run this again" >&2
    exit 1
  fi
  [ -z "$gehoben" ] || echo "brought up to the release in this machine's apt sources, as the new packages need:$gehoben"
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-remove --no-install-recommends "${fehlt[@]}"
fi
# The tests also run as on a German desktop, whose decimal comma the C library takes from LANG.
if [[ " $* " == *" testen "* || " $* " == *" windows "* ]]; then
  locale -a | grep -qx 'de_DE.utf8' || "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
