; SPDX-FileCopyrightText: 2026 Kringlospiel-Team
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The 64-bit installer. It installs for the player alone by default, without
; administrator rights: %LOCALAPPDATA%\Programs, the player's own Start menu
; and "Apps & features" entry (HKCU). Run with administrator rights, a page
; offers all users (Program Files, HKLM). /S installs silently for the player,
; /S /AllUsers for all users; /CurrentUser says per user. An installation of
; the chosen scope is replaced in place; the uninstaller removes only its own.
; A player's own installation beside one for all users is named apart in the
; Start menu and "Apps & features", and its mark names that one's folder,
; whose table starts the player's; nothing of that installation is touched.
; makensis -DVERSION -DHERAUSGEBER -DORDNER (the program folder) -DICON -DAUSGABE
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAME "Kringlospiel"
!define ABMELDEN "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
; Next to the program, it tells the game that it is installed: every player's
; table is then kept in %APPDATA%, never in the folder the uninstaller removes.
; In Unicode, as the folder it may name can need it.
!define MARKE "installiert.txt"
; The mark's line the game reads that folder from (highscore/module1.cpp).
!define FUER_ALLE "Für alle Benutzer: "
; The name of a player's own installation beside one for all users.
!define EIGENER_NAME "${NAME} (nur für mich)"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
; Where an installation of the scope is, and which scope an earlier one chose.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${ABMELDEN}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${ABMELDEN}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
; Said where /AllUsers comes without administrator rights, to the installer and the uninstaller.
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(NurAlsAdministrator)"
!define MULTIUSER_MUI
!include MultiUser.nsh
; The page and /AllUsers need "Highest" above, whose manifest would have Windows
; ask an administrator to elevate even for a per-user install. The manifest asks
; for nothing; started with administrator rights, the installer offers all users.
RequestExecutionLevel user

!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh
!include MUI2.nsh

Name "${NAME}"
OutFile "${AUSGABE}"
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
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages in the player's language: English where Windows' is English, else German as designed.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"
LangString NurAlsAdministrator ${LANG_GERMAN} \
  "Für alle Benutzer dieses Computers braucht es Administratorrechte: bitte als Administrator ausführen."
LangString NurAlsAdministrator ${LANG_ENGLISH} \
  "Installing for all users of this computer needs administrator rights: please run it as administrator."
LangString Nur64Bit ${LANG_GERMAN} "${NAME} braucht ein 64-Bit-Windows."
LangString Nur64Bit ${LANG_ENGLISH} "${NAME} needs a 64-bit Windows."
LangString Marke1 ${LANG_GERMAN} "Installiert: die Highscoreliste jedes Spielers steht in %APPDATA%\kringlospiel\kringlospiel\highscore.txt."
LangString Marke1 ${LANG_ENGLISH} "Installed: each player's high score list is kept in %APPDATA%\kringlospiel\kringlospiel\highscore.txt."
LangString Marke2 ${LANG_GERMAN} "Eine highscore.txt in diesem Ordner ist der Anfang der Liste eines neuen Spielers, sonst die der Installation für alle Benutzer, wo eine daneben steht."
LangString Marke2 ${LANG_ENGLISH} "A highscore.txt in this folder is where a new player's list starts, else the one of the installation for all users, where one lies beside it."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "$(Nur64Bit)" /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  ; A folder given with /D= stays; MultiUser would put the scope's own there.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  ; The uninstaller removes the folder it lies in, whatever the entry says.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ; Started by hand without /AllUsers, the one of an installation for all
  ; users is still that one's, also where the player has his own beside it.
  ReadRegStr $1 HKLM "${ABMELDEN}" "InstallLocation"
  ${If} $1 == $0
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
  StrCpy $INSTDIR $0
FunctionEnd

; The folder of an installation for all users that a player's own stands
; beside, and the name the installation goes by.
Var FuerAlle
Var Titel

Section
  StrCpy $FuerAlle ""
  StrCpy $Titel "${NAME}"
  ${If} $MultiUser.InstallMode == "CurrentUser"
    ReadRegStr $FuerAlle HKLM "${ABMELDEN}" "InstallLocation"
    ${If} $FuerAlle != ""
      StrCpy $Titel "${EIGENER_NAME}"
    ${EndIf}
  ${EndIf}
  SetOutPath "$INSTDIR"
  File /r "${ORDNER}\*.*"
  FileOpen $0 "$INSTDIR\${MARKE}" w
  FileWriteUTF16LE /BOM $0 "$(Marke1)$\r$\n"
  FileWriteUTF16LE $0 "$(Marke2)$\r$\n"
  ${If} $FuerAlle != ""
    FileWriteUTF16LE $0 "${FUER_ALLE}$FuerAlle$\r$\n"
  ${EndIf}
  FileClose $0
  WriteUninstaller "$INSTDIR\deinstallieren.exe"
  ; The link of this scope under the name it had before goes.
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$SMPROGRAMS\${EIGENER_NAME}.lnk"
  CreateShortcut "$SMPROGRAMS\$Titel.lnk" "$INSTDIR\kringlospiel.exe" "" "$INSTDIR\kringlospiel.exe" 0

  ; SHCTX is HKLM for all users, HKCU for the player alone.
  WriteRegStr SHCTX "${ABMELDEN}" "DisplayName" "$Titel"
  WriteRegStr SHCTX "${ABMELDEN}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${ABMELDEN}" "Publisher" "${HERAUSGEBER}"
  WriteRegStr SHCTX "${ABMELDEN}" "DisplayIcon" "$INSTDIR\kringlospiel.exe,0"
  WriteRegStr SHCTX "${ABMELDEN}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${ABMELDEN}" "UninstallString" '"$INSTDIR\deinstallieren.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${ABMELDEN}" "QuietUninstallString" '"$INSTDIR\deinstallieren.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${ABMELDEN}" "NoModify" 1
  WriteRegDWORD SHCTX "${ABMELDEN}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${ABMELDEN}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: a folder the player chose may hold
; other files, and a highscore.txt placed next to the program stays.
Section "Uninstall"
  !include "${ORDNER}.entfernen.nsh"
  Delete "$INSTDIR\${MARKE}"
  Delete "$INSTDIR\deinstallieren.exe"
  RMDir "$INSTDIR"
  ; The link and entry of the scope only where they are this folder's.
  ReadRegStr $0 SHCTX "${ABMELDEN}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$SMPROGRAMS\${EIGENER_NAME}.lnk"
    DeleteRegKey SHCTX "${ABMELDEN}"
  ${EndIf}
SectionEnd
