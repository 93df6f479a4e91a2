# The layer's dependencies for Windows (a mingw-w64 build with cmake/windows-x86_64.cmake): the libraries
# scripts/build-windows cross-builds from Debian's source packages, found in its prefix (on CMAKE_PREFIX_PATH) as on
# Linux; Poco's part, stb and the model readers compiled here; Windows' own OpenGL. The targets carry the names the
# Linux build's packages give them, so that the layer's own rules read the same.
set(SPARKFIELD_WINDOWS_SOURCES "${PROJECT_SOURCE_DIR}/build-windows/sources" CACHE PATH
  "Where scripts/fetch-windows-sources unpacked Debian's source packages")
if(NOT EXISTS "${SPARKFIELD_WINDOWS_SOURCES}/poco/Foundation/CMakeLists.txt")
  message(FATAL_ERROR "No Poco sources in ${SPARKFIELD_WINDOWS_SOURCES}: run "
    "${PROJECT_SOURCE_DIR}/scripts/build-windows (make windows), which fetches them and builds the rest")
endif()
set(SPARKFIELD_POCO_SOURCES "${SPARKFIELD_WINDOWS_SOURCES}/poco")
set(SPARKFIELD_KISSFFT_SOURCES "${SPARKFIELD_WINDOWS_SOURCES}/kissfft")
include(${CMAKE_CURRENT_LIST_DIR}/SparkfieldCompiledHere.cmake)
target_sources(sparkfield_poco PRIVATE ${SPARKFIELD_POCO_SOURCES}/Foundation/src/UnicodeConverter.cpp
  ${SPARKFIELD_POCO_SOURCES}/Foundation/src/UTF8Encoding.cpp ${SPARKFIELD_POCO_SOURCES}/Foundation/src/UTF16Encoding.cpp
  ${SPARKFIELD_POCO_SOURCES}/Foundation/src/TextConverter.cpp ${SPARKFIELD_POCO_SOURCES}/Foundation/src/TextEncoding.cpp
  ${SPARKFIELD_POCO_SOURCES}/Foundation/src/TextIterator.cpp ${SPARKFIELD_POCO_SOURCES}/Foundation/src/Timestamp.cpp)
target_compile_definitions(sparkfield_poco PUBLIC POCO_STATIC POCO_NO_AUTOMATIC_LIBS)
# Poco names Windows' headers as Microsoft's compiler finds them, whatever their case; mingw-w64's are lower case.
file(WRITE ${PROJECT_BINARY_DIR}/windows-headers/Winsock2.h "#include <winsock2.h>\n")
file(WRITE ${PROJECT_BINARY_DIR}/windows-headers/Iphlpapi.h "#include <iphlpapi.h>\n")
target_include_directories(sparkfield_poco SYSTEM PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/windows-headers>)
set(SPARKFIELD_WINDOWS_HEADER_SHIMS ${PROJECT_BINARY_DIR}/windows-headers/Winsock2.h
  ${PROJECT_BINARY_DIR}/windows-headers/Iphlpapi.h)
target_link_libraries(sparkfield_poco PUBLIC ws2_32 iphlpapi)

find_package(OpenGL REQUIRED)
find_package(FreeGLUT CONFIG REQUIRED)
add_library(FreeGLUT::freeglut ALIAS FreeGLUT::freeglut_static)
set(GLEW_USE_STATIC_LIBS ON)
find_package(glew CONFIG REQUIRED)
find_package(glfw3 3.3 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
# FreeType reads PNG glyphs (colour emoji) and compressed fonts through libpng and zlib, static as the rest.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(PNG REQUIRED)
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES PNG::PNG)
# Sound: RtAudio over WASAPI and DirectSound; libsndfile with the codecs it reads on Linux.
find_package(RtAudio CONFIG REQUIRED)
add_library(PkgConfig::RTAUDIO ALIAS RtAudio::rtaudio)
# libsndfile's own package asks for find modules it does not install: its library and the codecs' instead, in the
# order they need each other. Installed (the Windows zip), the package's config makes them Sparkfield::codecs from
# its own lib/.
set(SPARKFIELD_WINDOWS_CODECS sndfile FLAC vorbisenc vorbis opus ogg mp3lame mpg123)
find_path(SPARKFIELD_SNDFILE_INCLUDE_DIR sndfile.h REQUIRED)
add_library(sparkfield_sndfile INTERFACE)
target_include_directories(sparkfield_sndfile INTERFACE $<BUILD_INTERFACE:${SPARKFIELD_SNDFILE_INCLUDE_DIR}>)
foreach(library ${SPARKFIELD_WINDOWS_CODECS})
  find_library(SPARKFIELD_${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(sparkfield_sndfile INTERFACE $<BUILD_INTERFACE:${SPARKFIELD_${library}_LIBRARY}>)
endforeach()
# FLAC is built with the stack protector, whose checks live in libssp on Windows.
target_link_libraries(sparkfield_sndfile INTERFACE $<BUILD_INTERFACE:shlwapi> $<BUILD_INTERFACE:ssp>
  $<INSTALL_INTERFACE:Sparkfield::codecs>)
add_library(PkgConfig::SNDFILE ALIAS sparkfield_sndfile)
