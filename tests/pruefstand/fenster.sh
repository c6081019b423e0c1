# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Windows as the desktop sees them: by title, where they lie, their frames and
# states, the work area, the keyboard; clicks at a window's pixels.

# The client area of window $1 on the screen as "x y w h". xwininfo's absolute
# origin is right under a reparenting manager; xdotool counts its frame twice.
lage() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}
# The manager's frame round window $1 as "left right top bottom"; "0 0 0 0" without one.
rahmen() {
  local r
  r=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "${r:-0 0 0 0}"
}
# The desktop's work area as "x y w h": the screen less panels, all of it without a manager.
arbeitsflaeche() {
  local a
  a=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | cut -d" " -f1-4)
  echo "${a:-0 0 $(bildschirm | tr , " ")}"
}
# Whether window $1 with its frame covers exactly the work area, or the area
# "x y w h" given as $2 (a monitor, say).
fuellt_arbeitsflaeche() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  [ "$((x - l)) $((y - o)) $((w + l + r)) $((h + o + u))" = "${2:-$(arbeitsflaeche)}" ]
}
# Whether window $1 with its frame lies wholly in the work area, or the area
# "x y w h" given as $2. Under Wine the
# program is told of a Windows caption and no border, while openbox draws a lower
# title and a border below: the program cannot keep openbox's bottom border on
# the screen there, only everything of its own.
im_arbeitsbereich() {
  local x y w h l r o u ax ay aw ah
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  [ -z "${WINEPREFIX:-}" ] || u=0
  read -r ax ay aw ah <<<"${2:-$(arbeitsflaeche)}"
  ((x - l >= ax && y - o >= ay && x + w + r <= ax + aw && y + h + u <= ay + ah))
}
# The window manager's states of window $1 (_NET_WM_STATE), one line.
zustand() { xprop -id "$1" _NET_WM_STATE; }
# Whether window $1 stays out of the task bar: it says so, or no manager handles
# it at all (Wine maps a borderless tool window so, as Windows keeps it to itself).
nicht_in_taskleiste() {
  zustand "$1" | grep -q _NET_WM_STATE_SKIP_TASKBAR || xwininfo -id "$1" | grep -q "Override Redirect State: yes"
}
# The title bar of window $1: a double-click toggles maximized (openbox's default),
# the button at its right end closes.
titel_doppelklick() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  xdotool mousemove $((x + w / 2)) $((y - o / 2)) click --repeat 2 --delay 80 1
}
schliessknopf() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  # A hand rests on the button before it clicks; a click in the same instant as
  # the pointer arrives is lost on a Wine window's frame.
  xdotool mousemove $((x + w + r - 10)) $((y - o / 2)) sleep 0.3 click 1
}

# The id of the visible window with exactly this title, once it is there.
fenster() { xdotool search --onlyvisible --name "^$(text "$1")\$" 2>/dev/null | head -n1; }
sichtbar() { [ -n "$(fenster "$1")" ]; }
# The visible window of program class $1 that has no title of its own, like the
# playing field. Qt names it for the program where a manager reads _NET_WM_NAME,
# and on Windows in the caption itself.
ohne_titel() {
  local w
  for w in $(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null); do
    xprop -id "$w" WM_NAME | grep -Eq '= *("kringlospiel")?$' && { echo "$w"; return; }
  done
}
weg() { [ -z "$(fenster "$1")" ]; }
# The window of the screen with caption $1; "" is the field, which has none.
fenster_der_seite() { if [ -n "$1" ]; then fenster "$1"; else ohne_titel "$spiel_klasse"; fi; }
seite_sichtbar() { [ -n "$(fenster_der_seite "$1")" ]; }
beendet() { ! kill -0 "$1" 2>/dev/null; }
kein_feld() { [ -z "$(ohne_titel "$spiel_klasse")" ]; }
# Window $1 has the keyboard: the manager's active window, or the X focus on a bare server.
hat_tastatur() {
  if [ -n "${mit_openbox:-}" ]; then
    xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"
  else
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
  fi
}

# Clicks at pixel (x, y) of a window.
klick() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Twips of the design as device pixels, 15 to the pixel times the scale factor
# the program runs at (skalierung, 1 unless set), rounded. Only for what is no
# control: a control's place comes from the program (steuerelement).
px() { awk -v t="$1" -v s="${skalierung:-1}" 'BEGIN { printf "%d", t / 15 * s + 0.5 }'; }
# Clicks at a point of a window given in twips.
klick_twips() { klick "$1" "$(px "$2")" "$(px "$3")"; }
