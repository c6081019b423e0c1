# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The harness of the tests that drive the real program on an X server with
# xdotool, in rooms (tests/pruefstand/): grund (steps, failing, waiting), server
# (Xvfb, Xorg, openbox), fenster (windows as the desktop sees them), bild (what
# the screen shows), steuerelemente (the program's control report), sprache (the
# language played), spiel (the program's copy, started and left) and spieler (a player's steps). Sourced; the
# caller sets `set -euo pipefail` and may set spiel_log.
x11_hier=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
for teil in grund server fenster bild steuerelemente sprache spiel spieler; do
  source "$x11_hier/pruefstand/$teil.sh"
done
