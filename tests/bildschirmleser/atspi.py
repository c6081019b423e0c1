#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds of the running game, through AT-SPI.

  atspi.py baum       every showing window of the game and every showing object
                      in it, one line each: role TAB name (a window's line starts
                      with "= "), as Orca would read them
  atspi.py fokus      role TAB name of the object that has the keyboard

Exit status 1 where the game is not on the accessibility bus (yet).
"""
import sys

import pyatspi

PROGRAMM = "kringlospiel"


def programm():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAMM:
            return app
    return None


def zeigt(objekt):
    return objekt.getState().contains(pyatspi.STATE_SHOWING)


def zeile(objekt):
    return f"{objekt.getRoleName()}\t{objekt.name}"


def nachfahren(objekt):
    for kind in objekt:
        if kind is None or not zeigt(kind):
            continue
        yield kind
        yield from nachfahren(kind)


def main(befehl):
    app = programm()
    if app is None:
        return 1
    fenster = [f for f in app if f is not None and zeigt(f)]
    for f in fenster:
        if befehl == "baum":
            print("= " + zeile(f))
            for objekt in nachfahren(f):
                print(zeile(objekt))
        elif befehl == "fokus":
            for objekt in [f, *nachfahren(f)]:
                if objekt.getState().contains(pyatspi.STATE_FOCUSED):
                    print(zeile(objekt))
                    return 0
    return 0 if befehl == "baum" else 1


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("baum", "fokus"):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
