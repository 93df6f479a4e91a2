# The demo as users run it once installed: `sparkfield` and `sparkfield-glfw` on the PATH are launchers that start
# the programs from share/sparkfield/, where their data folder lies. Installed only when the demo component is asked
# for, with a manual page for each command and a desktop entry.
install(TARGETS sparkfield sparkfield-glfw RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/sparkfield
  COMPONENT demo EXCLUDE_FROM_ALL)
install(DIRECTORY bin/data DESTINATION ${CMAKE_INSTALL_DATADIR}/sparkfield COMPONENT demo EXCLUDE_FROM_ALL)
foreach(SPARKFIELD_LAUNCHED_PROGRAM sparkfield sparkfield-glfw)
  configure_file(cmake/sparkfield-launcher.in ${PROJECT_BINARY_DIR}/launchers/${SPARKFIELD_LAUNCHED_PROGRAM} @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/launchers/${SPARKFIELD_LAUNCHED_PROGRAM}
    DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo EXCLUDE_FROM_ALL)
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/man/sparkfield-glfw.6 ".so man6/sparkfield.6\n")
install(FILES share/man/sparkfield.6 ${PROJECT_BINARY_DIR}/man/sparkfield-glfw.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT demo EXCLUDE_FROM_ALL)
install(FILES share/applications/sparkfield.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT demo EXCLUDE_FROM_ALL)
install(FILES share/icons/sparkfield.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
  COMPONENT demo EXCLUDE_FROM_ALL)
