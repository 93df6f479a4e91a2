; The Windows installer of Sparkfield (scripts/build-windows, with Debian's nsis): the zip's folder installed into
; Program Files\Sparkfield (or the folder chosen), a Start menu folder with the demos, and an uninstaller that Windows'
; list of programs knows. makensis -DVERSION=V -DSTAGE=FOLDER -DOUTFILE=FILE installer.nsi
; Silent: setup.exe /S [/D=FOLDER]; uninstall.exe /S.
Target amd64-unicode
SetCompressor /SOLID lzma
Name "Sparkfield ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Sparkfield"
RequestExecutionLevel admin
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sparkfield"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Sparkfield"
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The demos start in bin, where they find their data folder.
  SetOutPath "$INSTDIR\bin"
  CreateDirectory "$SMPROGRAMS\Sparkfield"
  CreateShortcut "$SMPROGRAMS\Sparkfield\Sparkfield.lnk" "$INSTDIR\bin\sparkfield.exe"
  CreateShortcut "$SMPROGRAMS\Sparkfield\Sparkfield (GLFW).lnk" "$INSTDIR\bin\sparkfield-glfw.exe"
  CreateShortcut "$SMPROGRAMS\Sparkfield\Uninstall.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Sparkfield ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  RMDir /r "$SMPROGRAMS\Sparkfield"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\include"
  RMDir /r "$INSTDIR\lib"
  RMDir /r "$INSTDIR\licenses"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
