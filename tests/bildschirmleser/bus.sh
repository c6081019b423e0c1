# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced first by the scripts here, with their arguments: each runs itself
# again on a session bus of its own (dbus-run-session), which starts the
# accessibility bus when asked, in places of its own: the accessibility bus
# keeps its socket in the runtime folder, else at one place in the home, where
# a second test's bus would take it. Then the harness (tests/x11.sh) and:
#   atspi BEFEHL          tests/bildschirmleser/atspi.py
#   spiel_am_bus_starten  the game started on that bus, its accessibility on
if [ -z "${KRINGLO_SITZUNGSBUS:-}" ]; then
  exec env KRINGLO_SITZUNGSBUS=1 bash "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../eigene_orte.sh" \
    dbus-run-session -- bash "$0" "$@"
fi
bus_hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$bus_hier/../x11.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehler "python3-pyatspi is missing (bash tools/pakete.sh testen installs it)"
atspi() { /usr/bin/python3 "$bus_hier/atspi.py" "$1"; }

spiel_am_bus_starten() {
  atspi baum >/dev/null || true  # brings up the accessibility bus before the game looks for it
  spiel_starten C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
}
