# Helpers for the tests that drive the real program under Xvfb with xdotool.
# Sourced; the caller sets `set -euo pipefail` and may set spiel_log.

schritt() { echo "-- $*"; }

fehler() {
  echo "FAILED: $*"
  if [ -n "${spiel_log:-}" ] && [ -s "$spiel_log" ]; then
    echo "--- the program said:"
    tail -n 20 "$spiel_log"
  fi
  exit 1
}

# Waits up to $1 seconds until the command after it succeeds.
warte() {
  local frist=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$frist" ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a free display, keeping its files in directory $1; sets DISPLAY and xvfb_pid.
xvfb_starten() {
  Xvfb -displayfd 7 -screen 0 1024x768x24 -ac -nolisten tcp 7>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  warte 10 test -s "$1/display" || { cat "$1/xvfb.log"; fehler "Xvfb did not start"; }
  export DISPLAY=:$(cat "$1/display")
}

# Width and height of the display as "w,h".
bildschirm() { xdpyinfo | awk '/dimensions:/ { sub("x", ",", $2); print $2 }'; }

# The id of the visible window with exactly this title, once it is there.
fenster() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
sichtbar() { [ -n "$(fenster "$1")" ]; }
weg() { [ -z "$(fenster "$1")" ]; }
beendet() { ! kill -0 "$1" 2>/dev/null; }

# Clicks at pixel (x, y) of a window.
klick() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Clicks at a point of a window given in twips, 15 to the pixel.
klick_twips() { klick "$1" $(($2 / 15)) $(($3 / 15)); }

# Clicks "Spiel verlassen" on the start page window $1; the game (the caller's
# child $spiel_pid) must end with status 0.
spiel_verlassen() {
  klick_twips "$1" 2587 7987
  warte 10 beendet "$spiel_pid" || fehler "the game did not end"
  local status=0
  wait "$spiel_pid" || status=$?
  spiel_pid=
  [ "$status" -eq 0 ] || fehler "the game ended with status $status"
}

# How many pixels of colour $6 (#RRGGBB) the rectangle x y w h of window $1 shows.
pixelzahl() {
  local quelle=(-id "$1")
  [ "$1" = root ] && quelle=(-root)
  xwd -silent "${quelle[@]}" | convert xwd:- -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | grep -ci " $6 " || true
}
# The same as a percentage of the rectangle, rounded down.
anteil() { echo $(($(pixelzahl "$@") * 100 / ($4 * $5))); }

# Saves window $1 (or root) as $KRINGLO_BILDSCHIRMFOTOS/$2.png when that directory is named.
foto() {
  [ -n "${KRINGLO_BILDSCHIRMFOTOS:-}" ] || return 0
  local quelle=(-id "$1")
  [ "$1" = root ] && quelle=(-root)
  xwd -silent "${quelle[@]}" | convert xwd:- "png:$KRINGLO_BILDSCHIRMFOTOS/$2.png"
}
