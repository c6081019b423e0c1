# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after bus.sh: Orca, Debian's screen reader, hearing the game.
#   orca_starten   Orca started on the desktop (auf_dem_desktop=orca_starten: after
#                  the X server, before the game), once it has said that it is on
#   orca_gesagt    what it has said since it started, an utterance a line, less the
#                  keys it echoes
# Its speech is read from its debug file, which it writes through a terminal of
# its own (script): to a plain file Python writes in blocks, and the last thing
# said could wait there for the next. It runs in a process namespace of its own,
# as Orca refuses to start beside another Orca of its user: a second test's.
# It speaks to no speech server (there is no sound here): the one it started in
# the test's own places kept it waiting at its start.
orca_starten() {
  orca_log=$tmp/orca.log
  local eigen=()
  [ "$(id -u)" = 0 ] || eigen=(--user --map-root-user)
  unshare "${eigen[@]}" --pid --fork --kill-child --mount-proc \
    env SPEECHD_CMD=/bin/false script -qfec "orca --debug-file=/dev/tty" "$orca_log" </dev/null >/dev/null 2>"$tmp/orca.err" &
  anderes_pid=$!
  weitere_logs=$tmp/orca.err
  warte 30 grep -qas "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log" ||
    fehler "Orca did not start: $(tail -n 5 "$orca_log" "$tmp/orca.err")"
}
# An echoed key stands as 'KEY ' followed by a blank before its voice's settings.
orca_gesagt() {
  sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'{.*/\1/p" "$orca_log" 2>/dev/null
}
