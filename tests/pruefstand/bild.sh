# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the screen shows: rectangles as pictures, colours counted, screenshots.

# The rectangle x y w h of window $1 (or root) as the screen shows it, as a PPM
# image. The screen is read as a whole: where windows have a colormap of their own,
# as Qt's have, xwd pieces its picture together from the windows underneath and
# shows a maximized screen over the frameless field as black. Where Xvfb keeps the
# screen as a file (xvfb_bildspeicher), the rectangle is cut from that file: a
# grab of a large screen takes a good part of a second.
schirm() {
  local x=0 y=0
  [ "$1" = root ] || read -r x y _ _ < <(lage "$1")
  if [ -s "${tmp:-}/Xvfb_screen0" ]; then
    perl "$x11_hier/bildspeicher.pl" "$tmp/Xvfb_screen0" $((x + $2)) $((y + $3)) "$4" "$5" rechteck
  else
    import -silent -window root ppm:- | convert ppm:- -crop "$4x$5+$((x + $2))+$((y + $3))" +repage -depth 8 ppm:-
  fi
}
# How many pixels of colour $1 (#RRGGBB) the PPM image of 8 bits on stdin has.
farbzahl() {
  perl -e 'binmode STDIN; local $/; my $bild = <STDIN>;
    $bild =~ s/\AP6\s+\d+\s+\d+\s+255\s//s or die "farbzahl: no PPM of 8 bits\n";
    my ($farbe, $n) = (pack("H6", substr($ARGV[0], 1)), 0);
    for (my $i = 0; $i < length $bild; $i += 3) { $n++ if substr($bild, $i, 3) eq $farbe }
    print "$n\n";' "$1"
}
# How many pixels of colour $6 (#RRGGBB) the rectangle x y w h of window $1 shows.
pixelzahl() { schirm "$@" | farbzahl "$6"; }
# The same as a percentage of the rectangle, rounded down.
anteil() { echo $(($(pixelzahl "$@") * 100 / ($4 * $5))); }

# Saves window $1 (or root) as $KRINGLO_BILDSCHIRMFOTOS/$2.png when that directory is named.
foto() {
  [ -n "${KRINGLO_BILDSCHIRMFOTOS:-}" ] || return 0
  local w h
  if [ "$1" = root ]; then IFS=, read -r w h < <(bildschirm); else read -r _ _ w h < <(lage "$1"); fi
  schirm "$1" 0 0 "$w" "$h" | convert ppm:- "png:$KRINGLO_BILDSCHIRMFOTOS/$2.png"
}
