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
# It runs itself on a session bus of its own (dbus-run-session), which starts
# the accessibility bus when asked, in places of its own: the accessibility
# bus keeps its socket in the runtime folder, else at one place in the home,
# where a second test's bus would take it.
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
if [ -z "${KRINGLO_SITZUNGSBUS:-}" ]; then
  exec env KRINGLO_SITZUNGSBUS=1 bash "$hier/../eigene_orte.sh" dbus-run-session -- bash "$0" "$@"
fi
source "$hier/../x11.sh"
source "$hier/../pruefstand/tastaturrunde.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehler "python3-pyatspi is missing (bash tools/pakete.sh testen installs it)"
spieltest bildschirmleser Xvfb xdotool import convert xprop xwininfo xdpyinfo dbus-run-session --openbox openbox -- "$@"
atspi() { /usr/bin/python3 "$hier/atspi.py" "$1"; }

# The reader: AT-SPI, as a screen reader reads the game.
leser_fokus() { atspi fokus; }
leser_wort() { echo "$1"; }
leser_liest() { true; }
leser_alles() { atspi baum; }
leser_gewaehlt() { atspi gewaehlt; }
leser_da() { zeigt "= $(rn frame "$1")"; }

schritt "starting the game under Xvfb${mit_openbox:+ and openbox} with the accessibility bus"
atspi baum >/dev/null || true  # brings up the accessibility bus before the game looks for it
spiel_starten C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
startseite_fenster >/dev/null
tastaturrunde
echo "PASSED: a whole round by keyboard alone, as a screen reader finds it"
