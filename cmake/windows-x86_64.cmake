# Cross-building for 64-bit Windows on Debian with mingw-w64's POSIX-threads compilers (g++-mingw-w64-x86-64-posix):
#   cmake -DCMAKE_TOOLCHAIN_FILE=.../windows-x86_64.cmake ...
# Libraries and packages are looked for in mingw-w64's own folder and under the prefixes given
# (CMAKE_PREFIX_PATH, e.g. the unpacked Windows zip of Sparkfield), never among the machine's Linux ones. Programs
# carry mingw-w64's C++ runtime and threads within them (-static): they need no DLL beside them but Windows' own.
# With -DSparkfield_USE_SHARED_LIBS=ON they link the layer's DLL instead, and share mingw-w64's runtime DLLs with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
if(NOT Sparkfield_USE_SHARED_LIBS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
set(PKG_CONFIG_EXECUTABLE x86_64-w64-mingw32-pkg-config CACHE FILEPATH "")
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefixes given are roots of their own, so that what they hold is found with the modes above.
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()
