; SPDX-FileCopyrightText: 2026 Kringlospiel-Team
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The 64-bit installer: for all users into Program Files, a Start menu entry,
; and an uninstaller in "Apps & features". /S installs and uninstalls silently.
; makensis -DVERSION -DHERAUSGEBER -DORDNER (the program folder) -DICON -DAUSGABE
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh
!include MUI2.nsh

!define NAME "Kringlospiel"
!define ABMELDEN "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${ABMELDEN}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${HERAUSGEBER}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 ${HERAUSGEBER}, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${ORDNER}\lizenzen\LIESMICH.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${NAME} braucht ein 64-Bit-Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${ORDNER}\*.*"
  WriteUninstaller "$INSTDIR\deinstallieren.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\kringlospiel.exe" "" "$INSTDIR\kringlospiel.exe" 0

  WriteRegStr HKLM "${ABMELDEN}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${ABMELDEN}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${ABMELDEN}" "Publisher" "${HERAUSGEBER}"
  WriteRegStr HKLM "${ABMELDEN}" "DisplayIcon" "$INSTDIR\kringlospiel.exe,0"
  WriteRegStr HKLM "${ABMELDEN}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${ABMELDEN}" "UninstallString" '"$INSTDIR\deinstallieren.exe"'
  WriteRegStr HKLM "${ABMELDEN}" "QuietUninstallString" '"$INSTDIR\deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${ABMELDEN}" "NoModify" 1
  WriteRegDWORD HKLM "${ABMELDEN}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${ABMELDEN}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: a folder the player chose may hold other files.
Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  !include "${ORDNER}.entfernen.nsh"
  Delete "$INSTDIR\deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${ABMELDEN}"
SectionEnd
