; SPDX-License-Identifier: GPL-3.0-or-later
; Kinetra's installer for 64-bit Windows, in Spanish. installer.cmake passes VERSION, ICON,
; LICENSE, OUTFILE, the texts (HOMEPAGE, COPYRIGHT, DESCRIPTION) and the two lists of the program's files
; (what to install, what to remove).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${TEXTS}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kinetra"
!define UNINSTALLER "desinstalar.exe"

Name "Kinetra ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Kinetra"
InstallDirRegKey HKLM "Software\Kinetra" "InstallDir"
RequestExecutionLevel admin
BrandingText "Kinetra ${VERSION}"
; A file that cannot be written stops the installation (and a silent one ends with an error)
; instead of being skipped.
AllowSkipFiles off

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=3082 "ProductName" "Kinetra"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalador de Kinetra"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
; Kinetra's licence, shown as the licence of free software: read, not agreed to.
!define MUI_LICENSEPAGE_TEXT_TOP "Kinetra es software libre: puede usarlo, copiarlo, estudiarlo, modificarlo y compartirlo según esta licencia."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "No hace falta aceptarla para usar Kinetra. Las licencias del código de otros autores que Kinetra lleva consigo están en LICENCIAS.txt, en la carpeta del programa."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The installer runs as administrator; Kinetra is started by the user's own shell, so that it
; runs with the user's rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartKinetra
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Function StartKinetra
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\kinetra.exe"'
FunctionEnd

; A running Kinetra holds its program file: it could be neither replaced nor removed. Kinetra
; keeps nothing (no files, no settings), so it is ended once the user agrees; a silent run ends
; it without asking. The step fails when the program cannot be ended.
!macro CLOSE_KINETRA prefix
Function ${prefix}CloseKinetra
    ${IfNot} ${FileExists} "$INSTDIR\kinetra.exe"
        Return
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\kinetra.exe" a
    ${IfNot} ${Errors}
        FileClose $0
        Return
    ${EndIf}
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Kinetra está abierto. Se cerrará para continuar." /SD IDOK IDOK close
    SetErrorLevel 1
    Quit
close:
    DetailPrint "Cerrando Kinetra..."
    nsExec::Exec '"$SYSDIR\taskkill.exe" /F /IM kinetra.exe'
    Pop $0
    ; The process ends a moment after it is told to; up to ten seconds are allowed.
    StrCpy $1 0
    ${Do}
        ClearErrors
        FileOpen $0 "$INSTDIR\kinetra.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            Return
        ${EndIf}
        IntOp $1 $1 + 1
        ${If} $1 > 40
            MessageBox MB_OK|MB_ICONSTOP "No se pudo cerrar Kinetra. Ciérrelo y vuelva a intentarlo." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Sleep 250
    ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_KINETRA ""
!insertmacro CLOSE_KINETRA "un."

; A copy in another folder (installed before into another, or this install given another with
; the folder page or /D=) is removed first by its own uninstaller, which closes it if it runs:
; one copy stays, and the uninstall entry names it.
Function RemoveOtherCopy
    ReadRegStr $0 HKLM "Software\Kinetra" "InstallDir"
    ${If} $0 == ""
    ${OrIf} $0 == $INSTDIR
        Return
    ${EndIf}
    ${IfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    DetailPrint "Quitando la copia anterior de $0..."
    ClearErrors
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_OK|MB_ICONSTOP "No se pudo quitar la copia anterior de Kinetra, en $0." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Run in place, the uninstaller cannot remove itself.
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
FunctionEnd

Section "Kinetra"
    SetShellVarContext all
    Call CloseKinetra
    Call RemoveOtherCopy
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\Kinetra.lnk" "$INSTDIR\kinetra.exe" "" "$INSTDIR\kinetra.exe" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
    WriteRegStr HKLM "Software\Kinetra" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kinetra"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kinetra"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kinetra.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}/issues"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; What the folder holds, in KiB, as "Programs and Features" shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Call un.CloseKinetra
    Delete "$SMPROGRAMS\Kinetra.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Kinetra"
SectionEnd
