#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that `reuse lint` finds without copyright and licence its
# SPDX header: the drawn SVGs CC-BY-SA-4.0, all other files GPL-3.0-or-later.
# Pictures and test inputs get theirs from .reuse/dep5, so they are never
# listed here. Run it after adding files; afterwards `reuse lint` passes.
#
#   bash tools/lizenzkoepfe.sh
set -euo pipefail
cd "$(dirname "$0")/.."

command -v reuse >/dev/null || { echo "reuse is missing (bash tools/pakete.sh testen installs it)"; exit 1; }
ohne=$({ reuse lint || true; } | sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# SUMMARY/s/^\* //p' | sort -u)
while IFS= read -r datei; do
  [ -n "$datei" ] || continue
  lizenz=GPL-3.0-or-later
  stil=()
  case "$datei" in
    *.svg) lizenz=CC-BY-SA-4.0 ;;
    *.rc) stil=(--style c) ;;
    *.qrc) stil=(--style html) ;;
    .ci/run | .gitignore | *.supp | *.desktop.in) stil=(--style python) ;;
  esac
  reuse annotate --copyright Kringlospiel-Team --year 2026 --license "$lizenz" "${stil[@]}" "$datei"
done <<<"$ohne"
reuse lint
