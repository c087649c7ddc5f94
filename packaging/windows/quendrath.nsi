; The Windows installer, made by tools/windows.sh with Debian's makensis:
;   makensis -DVERSION=<version> -DSTAGE=<the unpacked zip's folder> -DOUTFILE=<installer.exe>
;            -DICON=<the game's quendrath.ico> quendrath.nsi
; It installs for the current user alone (no administrator needed) into
; %LOCALAPPDATA%\Programs\Quendrath, adds a Start-menu entry and an entry in Windows's list of
; programs, and brings an uninstaller that removes exactly what it installed: the player's
; saves and settings in %APPDATA%\Quendrath stay.
; The game is 64-bit, so is its installer (and so Wine runs it without 32-bit support).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

Name "Quendrath ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quendrath"
InstallDirRegKey HKCU "Software\Quendrath" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendrath"

!include "MUI2.nsh"
; The game's own icon on the installer and the uninstaller, as on quendrath.exe.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the game at once, ticked.
!define MUI_FINISHPAGE_RUN "$INSTDIR\quendrath.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quendrath"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

; Before anything is removed, the player reads that their saves and settings stay, and where.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Quendrath will be removed from $INSTDIR. Your saves, your settings and the game's log stay in $APPDATA\Quendrath: delete that folder too if you want them gone, or keep it for a later install."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quendrath"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\quendrath.exe"
  File "${STAGE}\SDL2.dll"
  File "${STAGE}\SDL2_image.dll"
  File "${STAGE}\SDL2_ttf.dll"
  File "${STAGE}\SDL2_mixer.dll"
  File "${STAGE}\README.txt"
  File /r "${STAGE}\data"
  File /r "${STAGE}\licenses"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The game reads data\ beside itself: the shortcut starts it there.
  CreateShortcut "$SMPROGRAMS\Quendrath.lnk" "$INSTDIR\quendrath.exe" "" "$INSTDIR\quendrath.exe" 0 SW_SHOWNORMAL "" "Quendrath"

  WriteRegStr HKCU "Software\Quendrath" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quendrath"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Quendrath developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quendrath.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there; a folder left with anything else in it stays.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quendrath.lnk"
  Delete "$INSTDIR\quendrath.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\SDL2_image.dll"
  Delete "$INSTDIR\SDL2_ttf.dll"
  Delete "$INSTDIR\SDL2_mixer.dll"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Quendrath"
SectionEnd
