#include "../platformGlFunctions.h"

// GLEW's headers must come before any other GL header.
#include <GL/glew.h>

bool sparkfield::platformGlFunctionsLoaded() {
    // GLEW reads the functions of the current context: it needs one.
    if (!platformGlContextCurrent()) return false;
    static const bool loaded = [] {
        // Without it GLEW finds nothing in a core profile, which lists its extensions one by one.
        glewExperimental = GL_TRUE;
        const bool found = glewInit() == GLEW_OK;
        glGetError();  // glewInit's own question a core profile does not answer
        return found;
    }();
    return loaded;
}
