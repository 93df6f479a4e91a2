# The layer's dependencies for the browser (an Emscripten build): what Debian has for Linux only comes from Debian's
# own sources (scripts/fetch-web-sources puts them in SPARKFIELD_WEB_SOURCES), the rest from Emscripten: OpenGL as
# WebGL 2 (or 1), without the emulation of the fixed stages. The targets carry the names the desktop
# build's packages give them, so that the layer's own rules read the same.
set(SPARKFIELD_WEB_SOURCES "${PROJECT_SOURCE_DIR}/build-web/sources" CACHE PATH
  "Where scripts/fetch-web-sources unpacked Poco and FreeType")
if(NOT EXISTS "${SPARKFIELD_WEB_SOURCES}/poco/Foundation/CMakeLists.txt")
  message(FATAL_ERROR "No Poco sources in ${SPARKFIELD_WEB_SOURCES}: run "
    "${PROJECT_SOURCE_DIR}/scripts/fetch-web-sources (it unpacks them into build-web/sources), or set "
    "SPARKFIELD_WEB_SOURCES to the folder it unpacked them into")
endif()

set(SPARKFIELD_POCO_SOURCES "${SPARKFIELD_WEB_SOURCES}/poco")
set(SPARKFIELD_KISSFFT_SOURCES "${SPARKFIELD_WEB_SOURCES}/kissfft")
set(SPARKFIELD_IMGUI_SOURCES "${SPARKFIELD_WEB_SOURCES}/imgui")
include(${CMAKE_CURRENT_LIST_DIR}/SparkfieldCompiledHere.cmake)

# FreeType through its own build, TrueType and the smooth rasteriser being what the layer reads fonts with.
foreach(disabled ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${disabled} ON CACHE BOOL "" FORCE)
endforeach()
set(SKIP_INSTALL_ALL ON CACHE BOOL "" FORCE)
add_subdirectory(${SPARKFIELD_WEB_SOURCES}/freetype ${PROJECT_BINARY_DIR}/freetype EXCLUDE_FROM_ALL SYSTEM)
add_library(Freetype::Freetype ALIAS freetype)

add_library(sparkfield_web_gl INTERFACE)
target_link_options(sparkfield_web_gl INTERFACE -sMAX_WEBGL_VERSION=2)
add_library(OpenGL::GL ALIAS sparkfield_web_gl)
