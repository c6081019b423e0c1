#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds of the running game, through AT-SPI.

  atspi.py baum       every showing window of the game and every showing object
                      in it, one line each: role TAB name (a window's line starts
                      with "= "), as Orca would read them
  atspi.py fokus      role TAB name of the object that has the keyboard
  atspi.py gewaehlt   the name of each showing object that is checked, one a line
  atspi.py hoeren     from now on, what a screen reader is told as it comes, one
                      line each, until it is ended: a notification as it shows,
                      as Orca speaks it (its text, after its role unless it lies
                      in a status bar), and "checked TAB name" for a control as
                      it becomes checked; "hört" on stderr once it listens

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


def gesagt(ereignis):
    """What Orca says of an event of the game, or None."""
    quelle = ereignis.source
    if ereignis.host_application is None or ereignis.host_application.name != PROGRAMM:
        return None
    if not ereignis.detail1:
        return None
    if ereignis.type.startswith("object:state-changed:showing"):
        if quelle.getRole() != pyatspi.ROLE_NOTIFICATION:
            return None
        eltern = quelle.parent
        if eltern is not None and eltern.getRole() == pyatspi.ROLE_STATUS_BAR:
            return quelle.name
        return f"{quelle.getRoleName()} {quelle.name}"
    if ereignis.type.startswith("object:state-changed:checked"):
        return f"checked\t{quelle.name}"
    return None


def hoeren():
    def ereignis(e):
        try:
            text = gesagt(e)
        except Exception:  # a source gone meanwhile says nothing
            return
        if text is not None:
            print(text, flush=True)

    # A name that changes reaches the cache of names only where one listens for it.
    pyatspi.Registry.registerEventListener(ereignis, "object:state-changed:showing",
                                           "object:state-changed:checked",
                                           "object:property-change:accessible-name")
    print("hört", file=sys.stderr, flush=True)
    pyatspi.Registry.start()
    return 0


def main(befehl):
    if befehl == "hoeren":
        return hoeren()
    app = programm()
    if app is None:
        return 1
    fenster = [f for f in app if f is not None and zeigt(f)]
    for f in fenster:
        if befehl == "baum":
            print("= " + zeile(f))
            for objekt in nachfahren(f):
                print(zeile(objekt))
        elif befehl == "gewaehlt":
            for objekt in nachfahren(f):
                if objekt.getState().contains(pyatspi.STATE_CHECKED):
                    print(objekt.name)
        elif befehl == "fokus":
            for objekt in [f, *nachfahren(f)]:
                if objekt.getState().contains(pyatspi.STATE_FOCUSED):
                    print(zeile(objekt))
                    return 0
    return 1 if befehl == "fokus" else 0


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("baum", "fokus", "gewaehlt", "hoeren"):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
