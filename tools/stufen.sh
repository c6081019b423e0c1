# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the stages of a long run and prints them at its end, failed or not, so
# that a slow stage shows. Sourced; `stufe NAME COMMAND...` runs one step of a
# stage (steps of the same name add up); `stufe_daneben NAME COMMAND...` starts a
# stage beside the others and `stufe_abwarten NAME` waits for it, so that its own
# time and the time spent waiting for it both show. The caller shows the table at
# its end: `trap stufen_zeigen EXIT`.
stufen_namen=()
declare -A stufen_sekunden=()
stufen_beginn=$SECONDS
stufen_offen=""
stufen_notizen=""
declare -A stufen_daneben_pid=() stufen_daneben_beginn=()

stufe() {
  local name=$1 anfang=$SECONDS rc=0
  shift
  [ -n "${stufen_sekunden[$name]+x}" ] || { stufen_namen+=("$name"); stufen_sekunden[$name]=0; }
  stufen_offen=$name
  "$@" || rc=$?
  stufen_sekunden[$name]=$((stufen_sekunden[$name] + SECONDS - anfang))
  [ "$rc" -ne 0 ] || stufen_offen=""
  return "$rc"
}

# A part that did not run, and why: named in the table, not passed over.
stufen_nicht_gelaufen() { stufen_notizen+="  $1: NOT RUN, $2"$'\n'; }

# In its own process group, so that a run that stops early stops it too; but in
# this session, so that its nice level counts against the other stages (the
# kernel's autogroups share the processor between sessions, whatever their nice).
stufe_daneben() {
  local name=$1
  shift
  perl -e 'setpgrp(0, 0); exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n"' "$@" &
  stufen_daneben_pid[$name]=$!
  stufen_daneben_beginn[$name]=$SECONDS
}

stufe_abwarten() {
  local name=$1 rc=0 dauer
  stufe "$name (waited)" wait "${stufen_daneben_pid[$name]}" || rc=$?
  unset "stufen_daneben_pid[$name]"
  dauer=$((SECONDS - stufen_daneben_beginn[$name]))
  stufen_notizen+="$(printf '  %s ran beside the stages before it; waited for %d:%02d after its start' \
    "$name" $((dauer / 60)) $((dauer % 60)))"$'\n'
  return "$rc"
}

stufen_zeigen() {
  local rc=$? name
  for name in "${!stufen_daneben_pid[@]}"; do
    # The group, or the process itself where it has not made its group yet.
    kill -TERM -- "-${stufen_daneben_pid[$name]}" 2>/dev/null || kill -TERM "${stufen_daneben_pid[$name]}" 2>/dev/null || true
  done
  echo
  echo "== stage times"
  for name in "${stufen_namen[@]}"; do
    printf '  %-26s %3d:%02d%s\n' "$name" $((stufen_sekunden[$name] / 60)) $((stufen_sekunden[$name] % 60)) \
      "$([ "$name" = "$stufen_offen" ] && echo "  (failed here)")"
  done
  printf '  %-26s %3d:%02d\n' "all" $(((SECONDS - stufen_beginn) / 60)) $(((SECONDS - stufen_beginn) % 60))
  [ -z "$stufen_notizen" ] || printf '%s' "$stufen_notizen"
  return "$rc"
}
