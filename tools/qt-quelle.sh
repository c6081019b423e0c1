# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Which Qt the host has, and how to fetch its Debian source without touching the
# machine's apt configuration. Sourced by tools/qt-windows.sh, its test and tools/testen.sh.

# The exit status of tools/qt-windows.sh where the source cannot be fetched: the
# test command then says that the Windows part did not run instead of failing.
QT_QUELLE_FEHLT=3

# The source package and version of the host's Qt, as "PACKAGE VERSION": the
# Windows Qt is built from exactly that, as the host's moc, rcc and uic build it.
qt_quelle_version() {
  local zeile
  zeile=$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-base-dev 2>/dev/null) || true
  if [ -z "$zeile" ] || [[ "$zeile" != *" "?* ]]; then
    echo "qt6-base-dev is not installed; tools/pakete.sh windows installs it" >&2
    return 1
  fi
  echo "$zeile"
}

# The machine's binary entries as source entries: the same URIs, suites, components
# and keys, in deb822 form, for a private sources list. Reads the files apt reads.
qt_quelle_eintraege() {
  local liste teile
  eval "$(apt-config shell liste Dir::Etc::sourcelist/f teile Dir::Etc::sourceparts/d)"
  local datei
  # One-line entries: "deb [options] uri suite components".
  for datei in "$liste" "$teile"/*.list; do
    [ ! -f "$datei" ] || sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$datei"
  done > "$1/quellen.list"
  : > "$1/quellen.sources"
  for datei in "$teile"/*.sources; do
    [ -f "$datei" ] || continue
    # deb822 stanzas: each whose Types name deb, with deb-src as its only type.
    awk '
      function ausgeben() {
        if (binaer && !aus) { print "Types: deb-src"; printf "%s", rest; print "" }
        binaer = 0; aus = 0; rest = ""
      }
      /^[[:space:]]*$/ { ausgeben(); next }
      /^#/ { next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") binaer = 1; next }
      tolower($1) == "enabled:" && tolower($2) == "no" { aus = 1 }
      { rest = rest $0 "\n" }
      END { ausgeben() }' "$datei" >> "$1/quellen.sources"
  done
}

# Fetches the source package into the current directory. Uses the machine's own
# source entries where it has them; otherwise source entries derived from its
# binary ones, through a private sources list and lists directory (apt's -o Dir::
# options), so that nothing of the machine's apt configuration changes.
qt_quelle_holen() {
  local paket=$1 version=$2
  if apt-get source --print-uris "$paket=$version" >/dev/null 2>&1; then
    apt-get source -qq "$paket=$version"
    return
  fi
  local privat
  privat=$(mktemp -d "${TMPDIR:-/tmp}/kringlo-apt.XXXXXX")
  mkdir -p "$privat/teile" "$privat/listen/partial"
  qt_quelle_eintraege "$privat"
  mv "$privat/quellen.sources" "$privat/teile/debian.sources"
  mv "$privat/quellen.list" "$privat/teile/debian.list"
  chmod -R a+rX "$privat"  # apt fetches as its own user
  local apt_privat=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$privat/teile"
                    -o Dir::State::lists="$privat/listen" -o Dir::Cache::pkgcache=
                    -o Dir::Cache::srcpkgcache=)
  # A source index a repository lacks is no error here: only the one package counts.
  apt-get "${apt_privat[@]}" update -qq >"$privat/update.log" 2>&1 || true
  if ! apt-get "${apt_privat[@]}" source --print-uris "$paket=$version" >/dev/null 2>&1; then
    cat "$privat/update.log" >&2
    echo "no source of $paket $version: neither a deb-src entry of this machine nor one made" \
         "from its deb entries offers it. Add a deb-src entry for Debian (Types: deb deb-src in" \
         "/etc/apt/sources.list.d/debian.sources) and check that the mirror can be reached." >&2
    rm -rf "$privat"
    return "$QT_QUELLE_FEHLT"
  fi
  apt-get "${apt_privat[@]}" source -qq "$paket=$version"
  rm -rf "$privat"
}
