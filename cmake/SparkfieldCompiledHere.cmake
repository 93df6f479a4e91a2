# What Debian has as sources or headers only, compiled into the project for the builds Debian does not make (the
# page, Windows): the part of Poco Foundation the core events use (from SPARKFIELD_POCO_SOURCES, Debian's source
# package), kissfft (from SPARKFIELD_KISSFFT_SOURCES, Debian's source package), stb_image, stb_image_write and stb_image_resize, and the model readers (from Debian's headers, which hold
# their code). The targets carry the names the desktop build's packages give them, so that the layer's own rules read
# the same.
set(poco "${SPARKFIELD_POCO_SOURCES}/Foundation")
add_library(sparkfield_poco STATIC
  ${poco}/src/Mutex.cpp ${poco}/src/Exception.cpp ${poco}/src/Bugcheck.cpp ${poco}/src/Debugger.cpp
  ${poco}/src/NumberFormatter.cpp ${poco}/src/NumericString.cpp ${poco}/src/Ascii.cpp ${poco}/src/Thread.cpp
  ${poco}/src/ErrorHandler.cpp ${poco}/src/AtomicCounter.cpp ${poco}/src/RefCountedObject.cpp)
target_include_directories(sparkfield_poco SYSTEM PUBLIC $<BUILD_INTERFACE:${poco}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(sparkfield_poco PUBLIC cxx_std_17)
add_library(Poco::Foundation ALIAS sparkfield_poco)

# kissfft's real transform in floats, as Debian's libkissfft-float has it.
add_library(sparkfield_kissfft STATIC ${SPARKFIELD_KISSFFT_SOURCES}/kiss_fft.c ${SPARKFIELD_KISSFFT_SOURCES}/kiss_fftr.c)
target_compile_definitions(sparkfield_kissfft PUBLIC kiss_fft_scalar=float)
target_include_directories(sparkfield_kissfft SYSTEM PUBLIC $<BUILD_INTERFACE:${SPARKFIELD_KISSFFT_SOURCES}>)
add_library(PkgConfig::KISSFFT ALIAS sparkfield_kissfft)

# Dear ImGui (the widgets), where its sources are given (SPARKFIELD_IMGUI_SOURCES, Debian's source package), with the
# stb parts it brings; its headers installed in include/imgui, as Debian has them.
if(SPARKFIELD_IMGUI_SOURCES)
  set(imgui "${SPARKFIELD_IMGUI_SOURCES}")
  add_library(sparkfield_imgui STATIC ${imgui}/imgui.cpp ${imgui}/imgui_draw.cpp ${imgui}/imgui_tables.cpp
    ${imgui}/imgui_widgets.cpp)
  target_include_directories(sparkfield_imgui SYSTEM PUBLIC $<BUILD_INTERFACE:${imgui}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/imgui>)
  add_library(PkgConfig::IMGUI ALIAS sparkfield_imgui)
endif()

# stb_image, stb_image_write and stb_image_resize, compiled here from Debian's headers (libstb-dev), which hold
# their code.
file(WRITE ${PROJECT_BINARY_DIR}/stb/stb.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
  "#define STB_IMAGE_RESIZE_IMPLEMENTATION\n#include <stb_image_resize.h>\n")
add_library(sparkfield_stb STATIC ${PROJECT_BINARY_DIR}/stb/stb.c)
target_include_directories(sparkfield_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS sparkfield_stb)

# The model readers, tinyobjloader and tinygltf, compiled here from Debian's headers (libtinyobjloader-dev,
# libtinygltf-dev, with nlohmann-json3-dev), which hold their code; the headers in a folder of their own, the rest of
# the system's headers not being those of the build. tinygltf reads images with the stb_image above.
set(headers ${PROJECT_BINARY_DIR}/model-headers)
file(MAKE_DIRECTORY ${headers})
foreach(header tiny_obj_loader.h tiny_gltf.h nlohmann)
  file(CREATE_LINK /usr/include/${header} ${headers}/${header} SYMBOLIC)
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/model-readers/models.cpp
  "#define TINYOBJLOADER_IMPLEMENTATION\n#include <tiny_obj_loader.h>\n"
  "#define TINYGLTF_IMPLEMENTATION\n#define TINYGLTF_NO_STB_IMAGE_WRITE\n#include <tiny_gltf.h>\n")
add_library(sparkfield_models STATIC ${PROJECT_BINARY_DIR}/model-readers/models.cpp)
target_include_directories(sparkfield_models SYSTEM PUBLIC $<BUILD_INTERFACE:${headers}>)
target_link_libraries(sparkfield_models PRIVATE sparkfield_stb)
target_compile_features(sparkfield_models PUBLIC cxx_std_17)
add_library(tinyobjloader::tinyobjloader ALIAS sparkfield_models)
add_library(TinyGLTF::TinyGLTF ALIAS sparkfield_models)

