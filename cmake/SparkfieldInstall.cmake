# Install rules: the layer's library, its public headers under include/sparkfield/, the CMake package
# (Sparkfield::layer) and sparkfield.pc, all in the "development" component; the demo, with its data and a
# launcher, in the "demo" component. The Debian packages (make package) are made of these two components.
include(CMakePackageConfigHelpers)
set(SPARKFIELD_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sparkfield)

install(TARGETS sparkfield_layer EXPORT SparkfieldTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development NAMELINK_COMPONENT development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sparkfield COMPONENT development)

get_target_property(SPARKFIELD_LIBRARY_TYPE sparkfield_layer TYPE)
install(EXPORT SparkfieldTargets NAMESPACE Sparkfield:: DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)
configure_package_config_file(cmake/SparkfieldConfig.cmake.in ${PROJECT_BINARY_DIR}/SparkfieldConfig.cmake
  INSTALL_DESTINATION ${SPARKFIELD_CMAKE_DIR})
# Before 1.0 a minor version may change the layer's interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SparkfieldConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SparkfieldConfig.cmake ${PROJECT_BINARY_DIR}/SparkfieldConfigVersion.cmake
  DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)

# pkg-config: Debian's Poco has no .pc file, so its library is named here. A static libsparkfield needs its own
# dependencies on the program's link line as well.
set(sparkfield_pc_modules glew glu glx x11 stb freetype2)
if(SPARKFIELD_GLUT_WINDOW)
  list(PREPEND sparkfield_pc_modules glut)
endif()
if(SPARKFIELD_GLFW_WINDOW)
  list(APPEND sparkfield_pc_modules glfw3)
endif()
list(JOIN sparkfield_pc_modules " " sparkfield_pc_modules)
if(SPARKFIELD_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(SPARKFIELD_PC_REQUIRES_PRIVATE "${sparkfield_pc_modules}")
else()
  set(SPARKFIELD_PC_REQUIRES "${sparkfield_pc_modules}")
endif()
# Relocatable: the prefix is found from where the .pc file lies.
file(RELATIVE_PATH SPARKFIELD_PC_PREFIX_FROM_PCFILEDIR /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" SPARKFIELD_PC_PREFIX_FROM_PCFILEDIR ${SPARKFIELD_PC_PREFIX_FROM_PCFILEDIR})
configure_file(cmake/sparkfield.pc.in ${PROJECT_BINARY_DIR}/sparkfield.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sparkfield.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT development)

install(FILES LICENSE CHANGELOG.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)

if(SPARKFIELD_BUILD_DEMO)
  include(cmake/SparkfieldDemoInstall.cmake)
endif()

include(cmake/SparkfieldPackage.cmake)
