# The demo as users run it once installed: `sparkfield` and `sparkfield-glfw` on the PATH are launchers that start
# the programs from share/sparkfield/, where their data folder lies.
install(TARGETS sparkfield sparkfield-glfw RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/sparkfield COMPONENT demo)
install(DIRECTORY bin/data DESTINATION ${CMAKE_INSTALL_DATADIR}/sparkfield COMPONENT demo)
foreach(SPARKFIELD_LAUNCHED_PROGRAM sparkfield sparkfield-glfw)
  configure_file(cmake/sparkfield-launcher.in ${PROJECT_BINARY_DIR}/launchers/${SPARKFIELD_LAUNCHED_PROGRAM} @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/launchers/${SPARKFIELD_LAUNCHED_PROGRAM}
    DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
endforeach()
