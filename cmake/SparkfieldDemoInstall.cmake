# The demo as users run it once installed: `sparkfield` on the PATH is a launcher that starts the program from
# share/sparkfield/, where its data folder lies.
install(TARGETS sparkfield RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/sparkfield COMPONENT demo)
install(DIRECTORY bin/data DESTINATION ${CMAKE_INSTALL_DATADIR}/sparkfield COMPONENT demo)
configure_file(cmake/sparkfield-launcher.in ${PROJECT_BINARY_DIR}/launcher/sparkfield @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/sparkfield DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
