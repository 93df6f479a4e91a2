# The docs target: an HTML reference of the public headers (build/docs/html/index.html), made by Doxygen from
# their /// comments, with the examples. Any Doxygen warning fails the build.
set(DOXYGEN_PROJECT_NAME Sparkfield)
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_PROJECT_BRIEF "An application layer for interactive OpenGL programs on Linux")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
set(DOXYGEN_EXAMPLE_PATH ${PROJECT_SOURCE_DIR}/examples)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/reference.md)
# Every public name documented, every parameter of a documented function too: a gap is a warning, and fails.
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_NO_PARAMDOC NO)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_WARN_LOGFILE ${PROJECT_BINARY_DIR}/docs/warnings.txt)
set(DOXYGEN_QUIET YES)
list(TRANSFORM SPARKFIELD_PUBLIC_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE sparkfield_doc_headers)
doxygen_add_docs(docs
  ${sparkfield_doc_headers}
  ${PROJECT_BINARY_DIR}/generated/sparkfield/version.h
  ${PROJECT_SOURCE_DIR}/src/ofGui.h
  ${PROJECT_SOURCE_DIR}/docs/reference.md
  ${PROJECT_SOURCE_DIR}/docs/examples.dox
  ${PROJECT_SOURCE_DIR}/docs/guide.dox
  COMMENT "Making the HTML reference in ${PROJECT_BINARY_DIR}/docs/html")
