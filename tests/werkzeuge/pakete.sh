#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What tools/pakete.sh does with apt's plan on a made-up machine: dpkg-query says
# every package is missing, apt-get answers a plan of the test's own and writes
# down what it was asked. No network, nothing of this machine's apt touched.
#   bash tests/werkzeuge/pakete.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/kringlospiel-pakete.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
source "$hier/tests/pruefstand/grund.sh"

# The versions are this machine's own dpkg and a later one, whatever release it has.
v=$(dpkg-query -W -f='${Version}' dpkg)
mkdir -p "$tmp/bin"
printf '#!/bin/bash\nexit 1\n' > "$tmp/bin/dpkg-query"
printf '#!/bin/bash\nexec "$@"\n' > "$tmp/bin/sudo"
cat > "$tmp/bin/apt-get" <<'EOF2'
#!/bin/bash
echo "$*" >> "$FAKE_PROTOKOLL"
case " $* " in
  *" -s "*) printf '%s\n' "$FAKE_PLAN" ;;
esac
EOF2
chmod +x "$tmp/bin/"*
export PATH=$tmp/bin:$PATH FAKE_PROTOKOLL=$tmp/protokoll

neu="Inst cmake ($v quelle [amd64])"
gehoben="Inst libpcre2-8-0 [$v] ($v+1 quelle [amd64])"
entfernt="Remv qt5-default [$v]"
gesenkt="Inst perl [$v+1] ($v quelle [amd64])"

# plan | exit code | what the output must say | whether the real install ran
faelle=(
  "$neu|0||ja"
  "$neu"$'\n'"$gehoben|0|brought up to the release in this machine's apt sources, as the new packages need: libpcre2-8-0|ja"
  "$neu"$'\n'"$entfernt|1|would remove or downgrade packages this machine has:|nein"
  "$gesenkt"$'\n'"$neu|1|Inst perl [$v+1] ($v|nein"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r -d '' FAKE_PLAN rc_soll text installiert <<<"$fall" || true
  installiert=${installiert%$'\n'}
  export FAKE_PLAN
  : > "$FAKE_PROTOKOLL"
  rc=0
  ausgabe=$(bash "$hier/tools/pakete.sh" spielen 2>&1) || rc=$?
  [ "$rc" = "$rc_soll" ] || fehler "plan '$FAKE_PLAN': exit $rc, wanted $rc_soll: $ausgabe"
  [ -z "$text" ] || grep -qF -- "$text" <<<"$ausgabe" || fehler "plan '$FAKE_PLAN' did not say '$text': $ausgabe"
  [ -n "$text" ] || ! grep -q "brought up" <<<"$ausgabe" || fehler "nothing to upgrade, yet: $ausgabe"
  echter_lauf=$(grep -c -- '--no-remove' "$FAKE_PROTOKOLL" || true)
  if [ "$installiert" = ja ]; then
    [ "$echter_lauf" = 1 ] || fehler "plan '$FAKE_PLAN': install did not run once with --no-remove"
    grep -- '--no-remove' "$FAKE_PROTOKOLL" | grep -qw cmake || fehler "install did not name the missing packages"
  else
    [ "$echter_lauf" = 0 ] || fehler "plan '$FAKE_PLAN': installed although the plan touches the machine"
  fi
  echo "ok: exit $rc for plan: $(tr '\n' ';' <<<"$FAKE_PLAN")"
done
