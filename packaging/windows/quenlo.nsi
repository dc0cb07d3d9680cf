; Quenlo's installer for 64-bit Windows, made by make-installer.sh:
;   makensis -DVERSION=4.01 -DVERSION_NUMBERS=4.1.0.0 -DCOPYRIGHT="Copyright (c) ..."
;            -DPACKAGE_DIR=<file lists> -DSTAGE=... -DICON=quenlo.ico
;            -DOUTFILE=quenlo-4.01-setup.exe quenlo.nsi
; It installs into Program Files for every user of the machine, adds a Start-menu
; shortcut, offers "Open with Quenlo" for .txt files without making Quenlo their default,
; and registers an uninstaller. /S installs (and uninstalls) silently. Installing a new
; version over an old one removes the old one first, then installs where it was.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS Win10

!include "MUI2.nsh"

!define APP "Quenlo"
!define PUBLISHER "The Quenlo authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlo"
!define PROGID "Quenlo.Listing"
!define CLASSES "Software\Classes"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quenlo"
; An earlier installation is replaced where it is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quenlo.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer, and the uninstaller, speak Windows' display language where it is one of
; these, else English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

LangString LISTING_TYPE ${LANG_ENGLISH} "Contest listing"
LangString LISTING_TYPE ${LANG_POLISH} "Listing zawodów"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Quenlo"
  ; A version installed before is first removed by its own uninstaller, so that no file
  ; this version no longer ships stays behind, wherever that version was installed. "_?="
  ; runs it in place, which makes ExecWait wait for it, and leaves it and its folder to
  ; be removed here.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCmp $0 "" no_earlier_version
  IfFileExists "$0\uninstall.exe" 0 no_earlier_version
  ExecWait '"$0\uninstall.exe" /S _?=$0'
  Delete "$0\uninstall.exe"
  RMDir "$0"
no_earlier_version:

  SetOverwrite on
  !include "${PACKAGE_DIR}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Quenlo.lnk" "$INSTDIR\quenlo.exe" "" "$INSTDIR\quenlo.exe" 0

  ; "Open with" for listings: a program identifier of Quenlo's own, offered for .txt files
  ; beside the default, which stays as it was.
  WriteRegStr HKLM "${CLASSES}\${PROGID}" "" "$(LISTING_TYPE)"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\quenlo.exe,0"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\shell\open" "FriendlyAppName" "Quenlo"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\quenlo.exe" "%1"'
  WriteRegNone HKLM "${CLASSES}\.txt\OpenWithProgids" "${PROGID}"
  WriteRegStr HKLM "${CLASSES}\Applications\quenlo.exe" "FriendlyAppName" "Quenlo"
  WriteRegStr HKLM "${CLASSES}\Applications\quenlo.exe\shell\open\command" "" '"$INSTDIR\quenlo.exe" "%1"'
  WriteRegStr HKLM "${CLASSES}\Applications\quenlo.exe\SupportedTypes" ".txt" ""

  ; Add/Remove Programs.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quenlo.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer made and nothing else: the operator's kept settings (under
; HKEY_CURRENT_USER) stay, as do other programs' "Open with" entries.
Section "Uninstall"
  Delete "$SMPROGRAMS\Quenlo.lnk"
  DeleteRegKey HKLM "${CLASSES}\${PROGID}"
  DeleteRegValue HKLM "${CLASSES}\.txt\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "${CLASSES}\.txt\OpenWithProgids"
  DeleteRegKey HKLM "${CLASSES}\Applications\quenlo.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  !include "${PACKAGE_DIR}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
