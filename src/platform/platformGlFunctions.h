#pragma once
// OpenGL's functions beyond 1.1 (framebuffer objects, buffers) for the current context: on the desktop loaded by
// GLEW once a context is current, in the browser WebGL's own. Units that call them include <GL/glew.h> on the
// desktop and Emscripten's GL headers with prototypes in the browser.

namespace sparkfield {

// Whether the current context's functions are loaded (loading them the first time it is asked with a context).
bool platformGlFunctionsLoaded();

// Whether this thread has an OpenGL context current, to which GL calls go. Objects of a context that is gone (or
// not current here) are not deleted: a GL call without a context reaches no one, or another context.
bool platformGlContextCurrent();

}  // namespace sparkfield
