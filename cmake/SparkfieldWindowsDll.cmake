# On Windows the layer is a DLL too (libsparkfield.dll, its import library libsparkfield.dll.a): the static
# library's objects whole, exporting the layer's own names only (cmake/windows/dll-exports), over mingw-w64's C++
# runtime as DLLs, which a program on it shares: such programs link without -static (Sparkfield_USE_SHARED_LIBS).
# Poco's part the core events use stays static in each, as do the libraries the layer uses inside.
set(sparkfield_def ${CMAKE_CURRENT_BINARY_DIR}/sparkfield.def)
add_custom_command(OUTPUT ${sparkfield_def}
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows/dll-exports $<TARGET_FILE:sparkfield_layer> ${sparkfield_def}
  DEPENDS sparkfield_layer ${PROJECT_SOURCE_DIR}/cmake/windows/dll-exports VERBATIM)
add_library(sparkfield_dll SHARED ${sparkfield_def})
set_target_properties(sparkfield_dll PROPERTIES OUTPUT_NAME sparkfield EXPORT_NAME shared LINKER_LANGUAGE CXX)
target_link_libraries(sparkfield_dll PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,sparkfield_layer>"
  PUBLIC OpenGL::GL Poco::Foundation)
target_include_directories(sparkfield_dll INTERFACE ${sparkfield_include_directories})
target_compile_features(sparkfield_dll INTERFACE cxx_std_17)
