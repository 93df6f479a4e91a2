# A program as a web page: NAME.html (the page, from web/shell.html), NAME.js and NAME.wasm in SPARKFIELD_WEB_PAGES;
# with DATA, that folder packed as the program's data folder (data/ under its working directory); with FILES, those
# files packed at their own paths.
set(SPARKFIELD_WEB_PAGES "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the web pages go")
# The page's shell lies beside this file where the web package is installed, and in web/ of the source tree,
# wherever the project calling the function is.
#
# Outside Emscripten (the same CMakeLists.txt configured for the desktop) the function makes no page and says nothing.
function(sparkfield_web_page target)
  if(NOT EMSCRIPTEN)
    return()
  endif()
  cmake_parse_arguments(PAGE "" "DATA" "FILES" ${ARGN})
  set(shell ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/shell.html)
  if(NOT EXISTS ${shell})
    set(shell ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../web/shell.html)
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SPARKFIELD_WEB_PAGES})
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    "--shell-file=${shell}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell})
  # Emscripten's optimiser runs on node with modules Debian keeps in /usr/share/nodejs, which a node other than
  # Debian's does not look in: the link is told where they are.
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
  # An empty data folder packs nothing (Emscripten's file packager refuses it with "Nothing to do!").
  if(PAGE_DATA)
    file(GLOB_RECURSE page_data_files LIST_DIRECTORIES false "${PAGE_DATA}/*")
  endif()
  if(page_data_files)
    target_link_options(${target} PRIVATE "--preload-file=${PAGE_DATA}@/data")
  endif()
  # Files the program reads by their absolute path, packed where it looks for them.
  foreach(file ${PAGE_FILES})
    target_link_options(${target} PRIVATE "--preload-file=${file}@${file}")
  endforeach()
endfunction()
