# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the stages of a long run and prints them at its end, failed or not, so
# that a slow stage shows. Sourced; `stufe NAME COMMAND...` runs one step of a
# stage (steps of the same name add up).
stufen_namen=()
declare -A stufen_sekunden=()
stufen_beginn=$SECONDS
stufen_offen=""
stufen_nicht=""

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
stufen_nicht_gelaufen() { stufen_nicht+="  $1: NOT RUN, $2"$'\n'; }

stufen_zeigen() {
  local rc=$? name
  echo
  echo "== stage times"
  for name in "${stufen_namen[@]}"; do
    printf '  %-26s %3d:%02d%s\n' "$name" $((stufen_sekunden[$name] / 60)) $((stufen_sekunden[$name] % 60)) \
      "$([ "$name" = "$stufen_offen" ] && echo "  (failed here)")"
  done
  printf '  %-26s %3d:%02d\n' "all" $(((SECONDS - stufen_beginn) / 60)) $(((SECONDS - stufen_beginn) % 60))
  [ -z "$stufen_nicht" ] || printf '%s' "$stufen_nicht"
  return "$rc"
}
trap stufen_zeigen EXIT
