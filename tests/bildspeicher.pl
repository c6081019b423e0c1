#!/usr/bin/perl

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Xvfb's screen as the file it keeps with -fbdir, read without a round trip to the
# server: fast enough to follow the running field, and far cheaper than grabbing a
# large screen whole to look at a few of its pixels. The file is XWD: a header of
# big-endian words, a colour map of 12 bytes an entry, then rows of 32-bit pixels,
# B G R X. Called by tests/x11.sh:
#   bildspeicher.pl FILE X Y W H rechteck            the rectangle as a PPM image
#   bildspeicher.pl FILE X Y W H monster OBEN GROSS  the columns "l r" of window
#                      X Y W H where the monster shows (top row OBEN, GROSS pixels
#                      high), or nothing
#   bildspeicher.pl FILE X Y W H jagen OBEN GROSS S P  moves the monster under the
#                      yellow kringlo for S seconds or until it has caught P points;
#                      prints how often it caught it
use strict;
use warnings;

my ($datei, $x0, $y0, $breite, $hoehe, $was, $oben, $gross, $sekunden, $ziel) = @ARGV;
open(my $fb, '<:raw', $datei) or die "$datei: $!\n";
sysread($fb, my $kopf, 100) == 100 or die "$datei: no XWD header\n";
my @wort = unpack('N25', $kopf);
$wort[11] == 32 or die "$datei: $wort[11] bits per pixel\n";
my ($zeilenlaenge, $bild) = ($wort[12], $wort[0] + 12 * $wort[19]);
# Row $_[0] of the rectangle, as 32-bit pixels.
sub zeile {
    my $z = '';
    sysseek($fb, $bild + ($y0 + $_[0]) * $zeilenlaenge + 4 * $x0, 0);
    sysread($fb, $z, 4 * $breite);
    return $z;
}

if ($was eq 'rechteck') {
    # Cut to the screen, as a crop of the whole screen would be.
    my ($sb, $sh) = @wort[4, 5];
    my ($x1, $y1) = ($x0 + $breite, $y0 + $hoehe);
    ($x0, $y0) = ($x0 < 0 ? 0 : $x0, $y0 < 0 ? 0 : $y0);
    ($breite, $hoehe) = (($x1 > $sb ? $sb : $x1) - $x0, ($y1 > $sh ? $sh : $y1) - $y0);
    die "bildspeicher.pl: the rectangle lies off the screen\n" if $breite <= 0 || $hoehe <= 0;
    binmode(STDOUT);
    print "P6\n$breite $hoehe\n255\n";
    for my $y (0 .. $hoehe - 1) {
        (my $z = zeile($y)) =~ s/(.)(.)(.)./$3$2$1/gs;
        print $z;
    }
    exit;
}

# The widest run of columns where three rows across the monster's height all
# differ from the field's green: a kringlo covers one of them at most.
sub monster {
    my @zeilen = map { [unpack('V*', zeile($oben + int($gross * $_)))] } 0.05, 0.5, 0.95;
    my ($l, $r, $von);
    for my $x (0 .. $breite) {
        if ($x < $breite && !grep { ($_->[$x] & 0xFFFFFF) == 0x00FF00 } @zeilen) {
            $von //= $x;
            next;
        }
        ($l, $r) = ($von, $x - 1) if defined $von && (!defined $l || $x - 1 - $von > $r - $l);
        undef $von;
    }
    return defined $l ? ($l, $r) : ();
}

# The yellow kringlo's first and last column in the highest of the rows, half
# its size apart, that meet it; and that row.
sub gelb {
    for (my $y = 0; $y < $oben; $y += int($gross * 615 / 1500 / 2)) {
        my ($z, $i, @x) = (zeile($y), -1);
        while (($i = index($z, "\x00\xC0\xC0", $i + 1)) >= 0) {
            push @x, $i / 4 unless $i % 4;
        }
        return ($x[0], $x[-1], $y) if @x;
    }
    return;
}

if ($was eq 'monster') {
    print join(' ', monster()), "\n";
    exit;
}
$was eq 'jagen' or die "bildspeicher.pl: $was?\n";
my $taste = $gross * 200 / 1500;  # an arrow key moves the monster 200 twips
open(my $xdo, '|-', 'xdotool', '-') or die "xdotool: $!\n";
$xdo->autoflush(1);
my ($faenge, $zuletzt, $ende) = (0, undef, time + $sekunden);
while (time < $ende && 10 * $faenge < $ziel) {
    my @m = monster();
    my @g = gelb();
    # Gone or back at the top after it was seen low above the monster: caught.
    if ($zuletzt && (!@g || $g[2] < $zuletzt->[2])) {
        my ($l, $r, $y, $ml, $mr) = @$zuletzt;
        $faenge++ if $y > $oben - 2 * $gross && $l <= $mr && $r >= $ml;
    }
    $zuletzt = @g && @m ? [@g, @m] : undef;
    my $weg = @g && @m ? ($g[0] + $g[1] - $m[0] - $m[1]) / 2 : 0;
    my $n = int(abs($weg) / $taste + 0.5);
    if ($n > 1) {
        printf $xdo "key --repeat %d --delay 2 %s\n", $n, $weg < 0 ? 'Left' : 'Right';
        select(undef, undef, undef, 0.003 * $n + 0.03);
    } else {
        select(undef, undef, undef, 0.02);
    }
}
close($xdo);
print "$faenge\n";
