# The layer's dependencies for the browser (an Emscripten build): what Debian has for Linux only comes from Debian's
# own sources (scripts/fetch-web-sources puts them in SPARKFIELD_WEB_SOURCES), the rest from Emscripten: OpenGL as
# WebGL under its legacy GL emulation, GLFW's API over the page's canvas. The targets carry the names the desktop
# build's packages give them, so that the layer's own rules read the same.
set(SPARKFIELD_WEB_SOURCES "${PROJECT_SOURCE_DIR}/build-web/sources" CACHE PATH
  "Where scripts/fetch-web-sources unpacked Poco and FreeType")
if(NOT EXISTS "${SPARKFIELD_WEB_SOURCES}/poco/Foundation/CMakeLists.txt")
  message(FATAL_ERROR "No Poco sources in ${SPARKFIELD_WEB_SOURCES}: run "
    "${PROJECT_SOURCE_DIR}/scripts/fetch-web-sources (it unpacks them into build-web/sources), or set "
    "SPARKFIELD_WEB_SOURCES to the folder it unpacked them into")
endif()

# The part of Poco Foundation that the core events use.
set(poco "${SPARKFIELD_WEB_SOURCES}/poco/Foundation")
add_library(sparkfield_web_poco STATIC
  ${poco}/src/Mutex.cpp ${poco}/src/Exception.cpp ${poco}/src/Bugcheck.cpp ${poco}/src/Debugger.cpp
  ${poco}/src/NumberFormatter.cpp ${poco}/src/NumericString.cpp ${poco}/src/Ascii.cpp ${poco}/src/Thread.cpp
  ${poco}/src/ErrorHandler.cpp ${poco}/src/AtomicCounter.cpp ${poco}/src/RefCountedObject.cpp)
target_include_directories(sparkfield_web_poco SYSTEM PUBLIC ${poco}/include)
target_compile_features(sparkfield_web_poco PUBLIC cxx_std_17)
add_library(Poco::Foundation ALIAS sparkfield_web_poco)

# FreeType through its own build, TrueType and the smooth rasteriser being what the layer reads fonts with.
foreach(disabled ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${disabled} ON CACHE BOOL "" FORCE)
endforeach()
set(SKIP_INSTALL_ALL ON CACHE BOOL "" FORCE)
add_subdirectory(${SPARKFIELD_WEB_SOURCES}/freetype ${PROJECT_BINARY_DIR}/freetype EXCLUDE_FROM_ALL SYSTEM)
add_library(Freetype::Freetype ALIAS freetype)

# stb_image, stb_image_write and stb_image_resize, compiled here from Debian's headers (libstb-dev), which hold
# their code.
file(WRITE ${PROJECT_BINARY_DIR}/stb/stb.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
  "#define STB_IMAGE_RESIZE_IMPLEMENTATION\n#include <stb_image_resize.h>\n")
add_library(sparkfield_web_stb STATIC ${PROJECT_BINARY_DIR}/stb/stb.c)
target_include_directories(sparkfield_web_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS sparkfield_web_stb)

add_library(sparkfield_web_gl INTERFACE)
target_link_options(sparkfield_web_gl INTERFACE -sLEGACY_GL_EMULATION=1)
add_library(OpenGL::GL ALIAS sparkfield_web_gl)

add_library(glfw INTERFACE)
target_link_options(glfw INTERFACE -sUSE_GLFW=3)

# A program as a web page: NAME.html (the page, from web/shell.html), NAME.js and NAME.wasm in SPARKFIELD_WEB_PAGES;
# with DATA, that folder packed as the program's data folder (data/ under its working directory); with FILES, those
# files packed at their own paths.
set(SPARKFIELD_WEB_PAGES "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the web pages go")
# The page's shell lies beside this file's folder, wherever the project calling the function is.
function(sparkfield_web_page target)
  cmake_parse_arguments(PAGE "" "DATA" "FILES" ${ARGN})
  set(shell ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../web/shell.html)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SPARKFIELD_WEB_PAGES})
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    "--shell-file=${shell}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell})
  # Emscripten's optimiser runs on node with modules Debian keeps in /usr/share/nodejs, which a node other than
  # Debian's does not look in: the link is told where they are.
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
  if(PAGE_DATA)
    target_link_options(${target} PRIVATE "--preload-file=${PAGE_DATA}@/data")
  endif()
  # Files the program reads by their absolute path, packed where it looks for them.
  foreach(file ${PAGE_FILES})
    target_link_options(${target} PRIVATE "--preload-file=${file}@${file}")
  endforeach()
endfunction()
