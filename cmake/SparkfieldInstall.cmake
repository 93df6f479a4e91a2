# Install rules. `cmake --install` installs the layer: its library, its public headers under include/sparkfield/,
# the CMake package (Sparkfield::layer) and sparkfield.pc. The demo, with its data and launchers, installs only when
# asked for: `cmake --install <build> --component demo`. Built for the web, the layer installs as the web package:
# with the libraries it was built with for the web (Poco's part, FreeType, stb), Poco's headers, and
# sparkfield_web_page with the page's shell beside the package's config; no pkg-config file and no demo.
include(CMakePackageConfigHelpers)
set(SPARKFIELD_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sparkfield)

set(sparkfield_exported_targets sparkfield_layer)
# The widgets, where the layer has them: a library of their own in the same package (Sparkfield::gui).
if(TARGET sparkfield_gui)
  list(APPEND sparkfield_exported_targets sparkfield_gui)
  set(SPARKFIELD_GUI ON)
  # Compiled here (the page), Dear ImGui comes with it.
  if(TARGET sparkfield_imgui)
    list(APPEND sparkfield_exported_targets sparkfield_imgui)
    install(FILES ${SPARKFIELD_IMGUI_SOURCES}/imgui.h ${SPARKFIELD_IMGUI_SOURCES}/imconfig.h
      DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/imgui COMPONENT development)
  endif()
else()
  set(SPARKFIELD_GUI OFF)
endif()
if(EMSCRIPTEN)
  set(SPARKFIELD_WEB ON)
  list(APPEND sparkfield_exported_targets sparkfield_poco sparkfield_kissfft sparkfield_stb sparkfield_models freetype
    sparkfield_web_gl)
  install(DIRECTORY ${SPARKFIELD_WEB_SOURCES}/poco/Foundation/include/Poco DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT development)
  install(FILES web/shell.html DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)
else()
  set(SPARKFIELD_WEB OFF)
endif()
# Built for Windows, the layer installs as the Windows package: with Poco's part, stb and the model readers it was
# built with, Poco's headers, and the toolchain file that cross-builds a program against it; the other libraries'
# own packages lie beside it in the zip (scripts/build-windows).
if(WIN32)
  set(SPARKFIELD_WINDOWS ON)
  list(APPEND sparkfield_exported_targets sparkfield_poco sparkfield_kissfft sparkfield_stb sparkfield_models sparkfield_sndfile
    sparkfield_dll)
  # Sparkfield::layer is made by the package's config, as the static library or the DLL.
  set_property(TARGET sparkfield_layer PROPERTY EXPORT_NAME static)
  install(DIRECTORY ${SPARKFIELD_POCO_SOURCES}/Foundation/include/Poco DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT development)
  install(FILES ${SPARKFIELD_WINDOWS_HEADER_SHIMS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
  install(FILES cmake/windows-x86_64.cmake DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)
else()
  set(SPARKFIELD_WINDOWS OFF)
endif()
# Both packages bring sparkfield_web_page, so that one CMakeLists.txt configures for the page and the desktop.
install(FILES cmake/SparkfieldWebPage.cmake DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)
install(TARGETS ${sparkfield_exported_targets} EXPORT SparkfieldTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT development
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
  FILE_SET generated DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

# A shared and a static build may install side by side (as Debian's libsparkfield-dev has them): each brings its own
# targets file, and the package's one config file chooses between them.
get_target_property(sparkfield_library_type sparkfield_layer TYPE)
if(sparkfield_library_type STREQUAL "SHARED_LIBRARY")
  set(sparkfield_targets_file SparkfieldSharedTargets.cmake)
else()
  set(sparkfield_targets_file SparkfieldStaticTargets.cmake)
endif()
install(EXPORT SparkfieldTargets NAMESPACE Sparkfield:: FILE ${sparkfield_targets_file}
  DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)
configure_package_config_file(cmake/SparkfieldConfig.cmake.in ${PROJECT_BINARY_DIR}/SparkfieldConfig.cmake
  INSTALL_DESTINATION ${SPARKFIELD_CMAKE_DIR})
# Before 1.0 a minor version may change the layer's interface. The version file takes any pointer size, so that
# the config itself says which package it is (for the web, or for a desktop of 64 bits) to a toolchain of another.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SparkfieldConfigVersion.cmake
  COMPATIBILITY SameMinorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/SparkfieldConfig.cmake ${PROJECT_BINARY_DIR}/SparkfieldConfigVersion.cmake
  DESTINATION ${SPARKFIELD_CMAKE_DIR} COMPONENT development)

if(NOT EMSCRIPTEN AND NOT WIN32)
  # pkg-config. The toolkits and the other libraries the layer uses inside are private: a program linked against the
  # shared library never sees them, and `pkg-config --static` adds them for the static one. Programs call OpenGL and
  # use Poco's delegates themselves, so those are public; Debian's Poco has no pkg-config module of its own.
  set(sparkfield_pc_modules glew glu glx x11 stb freetype2 rtaudio alsa tinyobjloader kissfft-float)
  if(SPARKFIELD_GLUT_WINDOW)
    list(PREPEND sparkfield_pc_modules glut)
  endif()
  if(SPARKFIELD_GLFW_WINDOW)
    list(APPEND sparkfield_pc_modules glfw3)
  endif()
  list(JOIN sparkfield_pc_modules " " SPARKFIELD_PC_REQUIRES_PRIVATE)
  # libsndfile is named by its library, not its module: Debian's module lists, for a static link, libraries whose
  # development files its package does not bring (-lmp3lame), while the shared libsndfile needs none of them.
  # tinygltf has no module.
  set(SPARKFIELD_PC_LIBS_PRIVATE "-lsndfile -ltinygltf")
  # FFmpeg's libraries likewise: their modules list, for a static link, every codec library of Debian's build.
  if(SPARKFIELD_VIDEO)
    string(APPEND SPARKFIELD_PC_LIBS_PRIVATE " -lavformat -lavcodec -lavdevice -lswscale -lswresample -lavutil")
  endif()
  # Under /usr the paths are written out, as distributions' tools expect; elsewhere the file finds its prefix from
  # where it lies, so that the install can be moved (cmake --install --prefix).
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(SPARKFIELD_PC_PREFIX /usr)
  else()
    file(RELATIVE_PATH sparkfield_pc_up /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    string(REGEX REPLACE "/$" "" sparkfield_pc_up ${sparkfield_pc_up})
    set(SPARKFIELD_PC_PREFIX "\${pcfiledir}/${sparkfield_pc_up}")
  endif()
  configure_file(cmake/sparkfield.pc.in ${PROJECT_BINARY_DIR}/sparkfield.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/sparkfield.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)
  if(SPARKFIELD_GUI)
    configure_file(cmake/sparkfield-gui.pc.in ${PROJECT_BINARY_DIR}/sparkfield-gui.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/sparkfield-gui.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
      COMPONENT development)
  endif()
endif()

if(WIN32)
  # The Windows package's: only a static layer links through it (the DLL through CMake's package), its libraries
  # all named, since the zip brings no modules of theirs.
  set(sparkfield_pc_windows_libs -lfreeglut_static -lglfw3 -lglew32 -lrtaudio)
  foreach(library ${SPARKFIELD_WINDOWS_CODECS})
    list(APPEND sparkfield_pc_windows_libs -l${library})
  endforeach()
  list(APPEND sparkfield_pc_windows_libs -lshlwapi -lssp -lfreetype -lpng16 -lz)
  list(JOIN sparkfield_pc_windows_libs " " SPARKFIELD_PC_WINDOWS_LIBS)
  configure_file(cmake/windows/sparkfield.pc.in ${PROJECT_BINARY_DIR}/sparkfield.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/sparkfield.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)
endif()

install(FILES LICENSE CHANGELOG.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT development)

if(SPARKFIELD_BUILD_DEMO AND NOT EMSCRIPTEN)
  include(cmake/SparkfieldDemoInstall.cmake)
endif()
