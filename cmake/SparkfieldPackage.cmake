# Debian packages of the install components (make package, in build-package/): sparkfield-dev, the library with
# its headers, CMake package and pkg-config file; sparkfield, the demo with its launcher and data.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sparkfield)
set(CPACK_PACKAGE_VENDOR "The Sparkfield developers")
set(CPACK_PACKAGE_CONTACT "The Sparkfield developers <sparkfield@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL development demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME sparkfield-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Each package's description follows the project's one-line summary.
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "The application layer, to build programs on: a window and frame loop over
freeglut, input dispatch, core events over Poco, immediate-mode drawing, bitmap text and utilities. This package
holds the static library, its headers, its CMake package (Sparkfield::layer) and its pkg-config file.")
# What the CMake package finds again for a program (freeglut's own package links Xxf86vm and Xi by path).
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "libgl-dev, libglu1-mesa-dev, freeglut3-dev, libglfw3-dev, libglew-dev, libpoco-dev, libx11-dev, libxxf86vm-dev, libxi-dev, libstb-dev, libfreetype-dev")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME sparkfield)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "The particle demo: particles in a 1280x720 OpenGL window, sprayed from a held
mouse button; F for full screen, Escape to quit. Start it with the command sparkfield (on the GLUT window) or
sparkfield-glfw (on the GLFW window).")
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)

include(CPack)
