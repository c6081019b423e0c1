#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard round (tests/pruefstand/tastaturrunde.sh) checked as a screen
# reader sees it: every screen's controls by role and name through AT-SPI, the
# control with the keyboard after each step, and the focus mark on the screen.
#
#   bash tests/bildschirmleser/bildschirmleser.sh build/kringlospiel [--openbox]
#
# It runs itself on a session bus of its own (bus.sh).
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/bus.sh"
source "$hier/../pruefstand/tastaturrunde.sh"
spieltest bildschirmleser Xvfb xdotool import convert xprop xwininfo xdpyinfo dbus-run-session --openbox openbox -- "$@"

# The reader: AT-SPI, as a screen reader reads the game.
leser_fokus() { atspi fokus; }
leser_wort() { echo "$1"; }
leser_liest() { true; }
leser_alles() { atspi baum; }
leser_gewaehlt() { atspi gewaehlt; }
leser_da() { zeigt "= $(rn frame "$1")"; }

schritt "starting the game under Xvfb${mit_openbox:+ and openbox} with the accessibility bus"
spiel_am_bus_starten
startseite_fenster >/dev/null
tastaturrunde
echo "PASSED: a whole round by keyboard alone, as a screen reader finds it"
