# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the Windows program folder anew: the stripped program, the Qt and
# runtime DLLs next to it, the platform plugin where Qt looks for it, and the
# licences of everything in it. Called by the build with -D ordner, programm,
# dlls, plattform, lizenzen, qt_quelle, strip.
file(REMOVE_RECURSE ${ordner})
file(MAKE_DIRECTORY ${ordner}/platforms ${ordner}/lizenzen)
file(COPY ${programm} ${dlls} DESTINATION ${ordner})
file(COPY ${plattform} DESTINATION ${ordner}/platforms)
get_filename_component(exe ${programm} NAME)
file(GLOB_RECURSE binaer ${ordner}/*.dll)
execute_process(COMMAND ${strip} --strip-unneeded ${ordner}/${exe} ${binaer} COMMAND_ERROR_IS_FATAL ANY)

# The game's own licences, and those of what it ships, from the packages it was built from.
file(GLOB eigene ${lizenzen}/*.txt)
file(COPY ${eigene} DESTINATION ${ordner}/lizenzen)
foreach(paar "libqt6core6/copyright;Qt-copyright.txt"
             "gcc-mingw-w64-base/copyright;GCC-Laufzeit-copyright.txt"
             "mingw-w64-common/copyright;MinGW-w64-copyright.txt")
  list(GET paar 0 quelle)
  list(GET paar 1 name)
  configure_file(/usr/share/doc/${quelle} ${ordner}/lizenzen/${name} COPYONLY)
endforeach()
configure_file(/usr/share/common-licenses/LGPL-3 ${ordner}/lizenzen/LGPL-3.0.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-2 ${ordner}/lizenzen/GPL-2.0.txt COPYONLY)
file(WRITE ${ordner}/lizenzen/LIESMICH.txt
"Kringlospiel ist freie Software unter der GNU GPL, Version 3 oder neuer
(GPL-3.0-or-later.txt); die Bilder stehen unter CC BY-SA 4.0 (CC-BY-SA-4.0.txt).

Mitgeliefert werden:
- Qt 6 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll) unter
  der LGPL 3 (LGPL-3.0.txt), gebaut aus Debians Quellpaket ${qt_quelle}
  (Qt-copyright.txt nennt alle Urheber und Lizenzen);
- die Laufzeit von GCC (libgcc_s_seh-1.dll, libstdc++-6.dll) unter der GPL 3 mit
  der GCC Runtime Library Exception (GCC-Laufzeit-copyright.txt);
- libwinpthread-1.dll aus MinGW-w64 (MinGW-w64-copyright.txt).
")

# What the uninstaller removes: exactly the files of this folder, deepest first.
file(GLOB_RECURSE alle RELATIVE ${ordner} ${ordner}/*)
set(zeilen)
set(verzeichnisse)
foreach(datei ${alle})
  string(REPLACE "/" "\\" win "${datei}")
  string(APPEND zeilen "  Delete \"$INSTDIR\\${win}\"\n")
  get_filename_component(dir "${datei}" DIRECTORY)
  if(dir)
    list(APPEND verzeichnisse "${dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES verzeichnisse)
list(SORT verzeichnisse ORDER DESCENDING)
foreach(dir ${verzeichnisse})
  string(REPLACE "/" "\\" win "${dir}")
  string(APPEND zeilen "  RMDir \"$INSTDIR\\${win}\"\n")
endforeach()
file(WRITE ${ordner}.entfernen.nsh "${zeilen}")
