#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one test in places of its own, so that any two tests run at once in any
# order: a home, a runtime folder, configuration, caches, data and a temporary
# folder that no other test sees. What the test starts keeps its files there: the
# session bus and the accessibility bus (whose socket lies in the runtime folder,
# else at one fixed place in the home), fontconfig's and Mesa's caches, Qt's
# runtime folder, openbox's and the game's settings. Nothing of the caller's
# desktop leaks in: no display, no session bus. Removed when the test ends.
#   bash tests/eigene_orte.sh COMMAND...
set -euo pipefail
orte=$(mktemp -d "${TMPDIR:-/tmp}/kringlo-orte.XXXXXX")
trap 'rm -rf "$orte"' EXIT
# Others may look in as in a home (a test acting as an unprivileged user reads
# what root made for it); the temporary folder is everybody's, as /tmp is.
chmod 755 "$orte"
mkdir -m 700 "$orte/laufzeit"
mkdir -m 1777 "$orte/tmp"
mkdir "$orte/heim"
export HOME=$orte/heim XDG_RUNTIME_DIR=$orte/laufzeit TMPDIR=$orte/tmp \
  XDG_CONFIG_HOME=$orte/heim/.config XDG_CACHE_HOME=$orte/heim/.cache \
  XDG_DATA_HOME=$orte/heim/.local/share XDG_STATE_HOME=$orte/heim/.local/state
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
"$@"
