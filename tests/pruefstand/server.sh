# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server (Xvfb, or Xorg with its dummy driver) and the window manager.

# Xvfb has one screen size only; this X server with its dummy driver changes
# size with xrandr as a real one does. Root only (Xorg takes no other config).
xorg_starten() {
  cat >"$1/xorg.conf" <<'ENDE'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
EndSection
Section "Device"
  Identifier "karte"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "schirm"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "bild"
  Device "karte"
  Monitor "schirm"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
  EndSubSection
EndSection
ENDE
  Xorg -displayfd 7 -config "$1/xorg.conf" -logfile "$1/xorg.log" -noreset -nolisten tcp 7>"$1/display" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  warte 20 test -s "$1/display" || { tail -n 20 "$1/xorg.log"; fehler "Xorg did not start"; }
  export DISPLAY=:$(cat "$1/display")
}

# Starts Xvfb on a free display of xvfb_groesse pixels (1024x768 unless set),
# keeping its files in directory $1, where xvfb_bildspeicher is set also the
# screen itself as $1/Xvfb_screen0; sets DISPLAY and xvfb_pid.
xvfb_starten() {
  rm -f "$1/display"  # a second start must not read the first one's number
  local bildspeicher=()
  [ -z "${xvfb_bildspeicher:-}" ] || bildspeicher=(-fbdir "$1")
  # -noreset: by default Xvfb resets once its last client has gone, and closes a
  # connection that comes in meanwhile; a window manager or game started right
  # after a short-lived client such as xdpyinfo then found no display.
  Xvfb -displayfd 7 -screen 0 "${xvfb_groesse:-1024x768}x24" "${bildspeicher[@]}" -ac -noreset -nolisten tcp \
    7>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  warte 10 test -s "$1/display" || { cat "$1/xvfb.log"; fehler "Xvfb did not start"; }
  export DISPLAY=:$(cat "$1/display")
}

# Width and height of the display as "w,h".
bildschirm() { xdpyinfo | awk '/dimensions:/ { sub("x", ",", $2); print $2 }'; }

# Starts openbox as a desktop's window manager, keeping its files in directory $1;
# sets openbox_pid once it manages windows.
openbox_starten() {
  HOME="$1" XDG_CONFIG_HOME="$1/konfig" openbox --sm-disable >"$1/openbox.log" 2>&1 &
  openbox_pid=$!
  warte 10 verwalter_da || { cat "$1/openbox.log"; fehler "openbox did not start"; }
}
verwalter_da() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
