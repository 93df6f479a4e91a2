#include "../platformGlFunctions.h"

// GLEW's headers must come before any other GL header.
#include <GL/glew.h>
#include <GL/glx.h>

bool sparkfield::platformGlContextCurrent() { return glXGetCurrentContext() != nullptr; }

bool sparkfield::platformGlFunctionsLoaded() {
    // GLEW reads the functions of the current context: it needs one.
    if (!platformGlContextCurrent()) return false;
    static const bool loaded = glewInit() == GLEW_OK;
    return loaded;
}
