# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: its icon and version in the file, and the folder that
# runs as it is (program, Qt, the compiler's runtime, licences), zipped and
# packed into an installer.
set(KRINGLO_HERAUSGEBER "Kringlospiel-Team")
set(KRINGLO_ICO ${PROJECT_SOURCE_DIR}/assets/icon.ico)
configure_file(${PROJECT_SOURCE_DIR}/assets/kringlospiel.rc.in kringlospiel.rc @ONLY)
target_sources(kringlospiel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kringlospiel.rc)

# The compiler's runtime libraries, where the compiler itself finds them.
set(laufzeit)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE pfad
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${pfad}" OR NOT EXISTS "${pfad}")
    message(FATAL_ERROR "the compiler does not know where ${dll} is")
  endif()
  list(APPEND laufzeit ${pfad})
endforeach()

get_target_property(qt_ort Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_prefix "${qt_ort}/../.." ABSOLUTE)
# The Debian source package and release the Qt DLLs were built from (tools/qt-windows.sh).
file(READ ${qt_prefix}/kringlospiel-qt-quelle.txt qt_quelle)
string(STRIP "${qt_quelle}" qt_quelle)
set(KRINGLO_WINDOWS_NAME kringlospiel-${PROJECT_VERSION}-windows-x64)
set(ordner ${CMAKE_BINARY_DIR}/${KRINGLO_WINDOWS_NAME})
set(zip ${CMAKE_BINARY_DIR}/${KRINGLO_WINDOWS_NAME}.zip)
set(installer ${CMAKE_BINARY_DIR}/kringlospiel-${PROJECT_VERSION}-windows-x64-setup.exe)
find_program(STRIP_WINDOWS NAMES x86_64-w64-mingw32-strip REQUIRED)
find_program(MAKENSIS makensis REQUIRED)

add_custom_command(
  OUTPUT ${zip} ${installer}
  COMMAND ${CMAKE_COMMAND}
          -D ordner=${ordner}
          -D programm=$<TARGET_FILE:kringlospiel>
          "-D dlls=$<TARGET_FILE:Qt6::Core>$<SEMICOLON>$<TARGET_FILE:Qt6::Gui>$<SEMICOLON>$<TARGET_FILE:Qt6::Widgets>$<SEMICOLON>${laufzeit}"
          -D plattform=$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          -D lizenzen=${PROJECT_SOURCE_DIR}/LICENSES
          "-D qt_quelle=${qt_quelle}"
          -D strip=${STRIP_WINDOWS}
          -P ${CMAKE_CURRENT_LIST_DIR}/ordner.cmake
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${KRINGLO_WINDOWS_NAME}
  COMMAND ${MAKENSIS} -V2 -NOCD
          -DVERSION=${PROJECT_VERSION} -DHERAUSGEBER=${KRINGLO_HERAUSGEBER}
          -DORDNER=${ordner} -DICON=${KRINGLO_ICO} -DAUSGABE=${installer}
          ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS kringlospiel ${CMAKE_CURRENT_LIST_DIR}/ordner.cmake ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
  VERBATIM)
add_custom_target(windows_paket ALL DEPENDS ${zip} ${installer})

# Tests of the Windows build, run under Wine: the file functions on Windows's
# own file system rules, the program played under Xvfb, and the installer.
option(KRINGLO_WINE_TESTS "Build the Windows tests and run them under Wine" OFF)
if(KRINGLO_WINE_TESTS)
  enable_testing()
  find_program(WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
  # GoogleTest from Debian's sources, built for Windows like the rest.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_executable(windowstests ${PROJECT_SOURCE_DIR}/tests/windows/datei_test.cpp)
  target_link_libraries(windowstests PRIVATE toolkit Qt6::Core gtest)
  set(wine ${PROJECT_SOURCE_DIR}/tests/wine)
  add_test(NAME windows_datei COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/einzeln.sh ${ordner} $<TARGET_FILE:windowstests>)
  add_test(NAME wine_e2e COMMAND ${KRINGLO_EIGENE_ORTE} bash ${PROJECT_SOURCE_DIR}/tests/e2e/e2e.sh ${ordner} --openbox)
  add_test(NAME wine_sieg COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/sieg.sh ${ordner})
  add_test(NAME wine_tastatur COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/tastatur.sh ${ordner})
  add_test(NAME wine_zeichen COMMAND ${KRINGLO_EIGENE_ORTE} bash ${PROJECT_SOURCE_DIR}/tests/spielerwelt/zeichen.sh ${ordner} --openbox)
  add_test(NAME wine_sieg_installiert COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/sieg.sh ${ordner} ${installer})
  # An older build to upgrade from: the same folder under a lower version.
  set(aelter ${CMAKE_BINARY_DIR}/aelter/kringlospiel-0.9-windows-x64-setup.exe)
  add_custom_command(
    OUTPUT ${aelter}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/aelter
    COMMAND ${MAKENSIS} -V2 -NOCD
            -DVERSION=0.9 -DHERAUSGEBER=${KRINGLO_HERAUSGEBER}
            -DORDNER=${ordner} -DICON=${KRINGLO_ICO} -DAUSGABE=${aelter}
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    DEPENDS ${installer}
    VERBATIM)
  add_custom_target(windows_aelter ALL DEPENDS ${aelter})
  add_test(NAME wine_installer COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/installer.sh ${installer} ${aelter})
  # Windows' 125 % and 150 % on a laptop's screen, under openbox and in Wine's own
  # desktop: every screen fits and plays.
  set(kleine_schirme ${PROJECT_SOURCE_DIR}/tests/spielerwelt/kleine_schirme.sh)
  add_test(NAME wine_kleine_schirme_120 COMMAND ${KRINGLO_EIGENE_ORTE} bash ${kleine_schirme} ${ordner} 1366x768 1 --dpi 120)
  add_test(NAME wine_kleine_schirme_144 COMMAND ${KRINGLO_EIGENE_ORTE} bash ${kleine_schirme} ${ordner} 1366x768 1 --dpi 144)
  add_test(NAME wine_kleine_schirme_desktop COMMAND ${KRINGLO_EIGENE_ORTE} bash ${kleine_schirme} ${ordner} 1366x768 1 --dpi 144 --desktop)
  set_tests_properties(windows_datei wine_e2e wine_sieg wine_sieg_installiert wine_tastatur wine_zeichen wine_installer
                       wine_kleine_schirme_120 wine_kleine_schirme_144 wine_kleine_schirme_desktop PROPERTIES LABELS wine TIMEOUT 400)
  # ctest's slots are half cores, as for the Linux tests: a test that plays in real time
  # takes a core; the won games' two timed levels take longest but mostly wait, so they
  # take half a one and start first, and the others run beside them.
  set_tests_properties(windows_datei wine_e2e wine_tastatur wine_zeichen wine_installer wine_kleine_schirme_120
                       wine_kleine_schirme_144 wine_kleine_schirme_desktop PROPERTIES PROCESSORS 2)
  set_tests_properties(wine_sieg wine_sieg_installiert PROPERTIES COST 200)
  # Each test plays in a copy of one new prefix, made once; the installer's player makes his own.
  set(vorlage ${CMAKE_BINARY_DIR}/wine-vorlage)
  add_test(NAME wine_vorlage COMMAND ${KRINGLO_EIGENE_ORTE} bash ${wine}/vorlage.sh ${vorlage})
  set_tests_properties(wine_vorlage PROPERTIES LABELS wine TIMEOUT 120 FIXTURES_SETUP wine_vorlage)
  set_tests_properties(windows_datei wine_e2e wine_sieg wine_sieg_installiert wine_tastatur wine_zeichen
                       wine_kleine_schirme_120 wine_kleine_schirme_144 wine_kleine_schirme_desktop PROPERTIES FIXTURES_REQUIRED wine_vorlage
                       ENVIRONMENT KRINGLO_WINE_VORLAGE=${vorlage})
  # Windows' 200 %, where the instructions broke into more lines than at the design size.
  add_test(NAME wine_kleine_schirme_192 COMMAND ${KRINGLO_EIGENE_ORTE} bash ${kleine_schirme} ${ordner} 1366x768 1 --dpi 192)
  set_tests_properties(wine_kleine_schirme_192 PROPERTIES LABELS wine TIMEOUT 400 FIXTURES_REQUIRED wine_vorlage
                       ENVIRONMENT KRINGLO_WINE_VORLAGE=${vorlage} PROCESSORS 2)
  # On an English Windows the game speaks English, and every screen fits at 150 %.
  add_test(NAME wine_kleine_schirme_144_en COMMAND ${KRINGLO_EIGENE_ORTE} bash ${kleine_schirme} ${ordner} 1366x768 1
           --dpi 144 --sprache en)
  set_tests_properties(wine_kleine_schirme_144_en PROPERTIES LABELS wine TIMEOUT 400 FIXTURES_REQUIRED wine_vorlage
                       ENVIRONMENT KRINGLO_WINE_VORLAGE=${vorlage} PROCESSORS 2)
endif()
