#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server that the harness starts does not reset when its last client has
# gone: a resetting server drops a connection that comes in during the reset, and
# a window manager or game started right after a short-lived client then finds no
# display. A reset clears the root window's properties, which shows it.
#   bash tests/e2e/xvfb.sh
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../x11.sh"
befehle_da Xvfb xprop xdpyinfo
spielplatz xvfb ""
xvfb_starten "$tmp"
xprop -root -f KRINGLO_PROBE 8s -set KRINGLO_PROBE bleibt
# xprop was the only client; a resetting server has reset once it takes one again.
sleep 0.5
warte 5 xdpyinfo >/dev/null || fehler "the server no longer takes connections"
xprop -root KRINGLO_PROBE | grep -q '"bleibt"' || fehler "the server reset when its last client had gone"
echo "PASSED: the server keeps its state when its last client has gone"
