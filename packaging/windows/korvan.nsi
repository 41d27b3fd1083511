; The 64-bit setup program of Korvan for Windows, made by scripts/package-windows:
;   makensis -NOCD -DVERSION=1.2.0 -DOUTFILE=Korvan-1.2.0-setup.exe -DFILES=FOLDER
;       -DICON=korvan.ico korvan.nsi
; FILES holds install-files.nsh and uninstall-files.nsh, the lists of what is
; installed and removed, so the uninstaller removes exactly those files.
; korvan.ico was made from the pictures in packaging/pictures with icoutils:
;   icotool -c -o korvan.ico korvan-16.png korvan-24.png korvan.png korvan-48.png
;       korvan-64.png korvan-128.png -r korvan-256.png
;
; Korvan goes into Program Files for every user of the machine, with an entry
; in the Start menu, an uninstaller (also in Settings, Apps), and layout files
; (.kvn) and job files (.kvj) opening in Korvan on a double-click. Each user's
; settings stay in that user's folder (%APPDATA%\Korvan), written by the
; program, and are left there by the uninstaller, as Windows programs do.
; "/S" installs and uninstalls without a question.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include x64.nsh

!define PRODUCT "Korvan"
!define PUBLISHER "TALMERO Brindlecraft"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvan"
!define LAYOUT_CLASS "Korvan.LayoutFile"
!define JOB_CLASS "Korvan.JobFile"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\korvan.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Korvan"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP|MB_OK "Korvan needs a 64-bit Windows; this Windows is 32-bit. Nothing was installed." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

; A file type opening in korvan.exe: FileType EXTENSION CLASS DESCRIPTION
!macro FileType extension class description
    WriteRegStr HKLM "Software\Classes\${extension}" "" "${class}"
    WriteRegStr HKLM "Software\Classes\${extension}\OpenWithProgids" "${class}" ""
    WriteRegStr HKLM "Software\Classes\${class}" "" "${description}"
    WriteRegStr HKLM "Software\Classes\${class}\DefaultIcon" "" "$INSTDIR\korvan.exe,0"
    WriteRegStr HKLM "Software\Classes\${class}\shell\open\command" "" '"$INSTDIR\korvan.exe" "%1"'
!macroend

; Removes the file type, and the extension's link to it only where it still
; points to Korvan (another program may have taken it since).
!macro RemoveFileType extension class
    ReadRegStr $0 HKLM "Software\Classes\${extension}" ""
    ${If} $0 == "${class}"
        DeleteRegValue HKLM "Software\Classes\${extension}" ""
    ${EndIf}
    DeleteRegValue HKLM "Software\Classes\${extension}\OpenWithProgids" "${class}"
    DeleteRegKey /ifempty HKLM "Software\Classes\${extension}\OpenWithProgids"
    DeleteRegKey /ifempty HKLM "Software\Classes\${extension}"
    DeleteRegKey HKLM "Software\Classes\${class}"
!macroend

Section "Korvan"
    !include "${FILES}\install-files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The program starts in the user's Documents, where the open and save
    ; dialogs then begin; the shell fills in the folder of whoever starts it.
    StrCpy $OUTDIR "%USERPROFILE%\Documents"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\korvan.exe" "" "$INSTDIR\korvan.exe" 0 \
        SW_SHOWNORMAL "" "Plan how rectangular plates are cut from master plates"
    SetOutPath "$INSTDIR"

    !insertmacro FileType ".kvn" "${LAYOUT_CLASS}" "Korvan layout file"
    !insertmacro FileType ".kvj" "${JOB_CLASS}" "Korvan job file"
    ; Tell the shell that file types changed.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "Software\${PRODUCT}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvan.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro RemoveFileType ".kvn" "${LAYOUT_CLASS}"
    !insertmacro RemoveFileType ".kvj" "${JOB_CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKLM "Software\${PRODUCT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
