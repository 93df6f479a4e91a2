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

# The part of Poco Foundation that the core events use.
set(poco "${SPARKFIELD_WEB_SOURCES}/poco/Foundation")
add_library(sparkfield_web_poco STATIC
  ${poco}/src/Mutex.cpp ${poco}/src/Exception.cpp ${poco}/src/Bugcheck.cpp ${poco}/src/Debugger.cpp
  ${poco}/src/NumberFormatter.cpp ${poco}/src/NumericString.cpp ${poco}/src/Ascii.cpp ${poco}/src/Thread.cpp
  ${poco}/src/ErrorHandler.cpp ${poco}/src/AtomicCounter.cpp ${poco}/src/RefCountedObject.cpp)
target_include_directories(sparkfield_web_poco SYSTEM PUBLIC $<BUILD_INTERFACE:${poco}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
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

# The model readers, tinyobjloader and tinygltf, compiled here from Debian's headers (libtinyobjloader-dev,
# libtinygltf-dev, with nlohmann-json3-dev), which hold their code; the headers in a folder of their own, the rest of
# the system's headers not being the page's. tinygltf reads images with the stb_image above.
set(headers ${PROJECT_BINARY_DIR}/model-headers)
file(MAKE_DIRECTORY ${headers})
foreach(header tiny_obj_loader.h tiny_gltf.h nlohmann)
  file(CREATE_LINK /usr/include/${header} ${headers}/${header} SYMBOLIC)
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/model-readers/models.cpp
  "#define TINYOBJLOADER_IMPLEMENTATION\n#include <tiny_obj_loader.h>\n"
  "#define TINYGLTF_IMPLEMENTATION\n#define TINYGLTF_NO_STB_IMAGE_WRITE\n#include <tiny_gltf.h>\n")
add_library(sparkfield_web_models STATIC ${PROJECT_BINARY_DIR}/model-readers/models.cpp)
target_include_directories(sparkfield_web_models SYSTEM PUBLIC $<BUILD_INTERFACE:${headers}>)
target_link_libraries(sparkfield_web_models PRIVATE sparkfield_web_stb)
target_compile_features(sparkfield_web_models PUBLIC cxx_std_17)
add_library(tinyobjloader::tinyobjloader ALIAS sparkfield_web_models)
add_library(TinyGLTF::TinyGLTF ALIAS sparkfield_web_models)

add_library(sparkfield_web_gl INTERFACE)
target_link_options(sparkfield_web_gl INTERFACE -sMAX_WEBGL_VERSION=2)
add_library(OpenGL::GL ALIAS sparkfield_web_gl)
