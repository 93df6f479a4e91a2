/*
 * Tells whether the calling thread has a GLX context current.
 */
#include <GL/glx.h>

#include "../platformGlFunctions.h"

bool sparkfield::platformGlContextCurrent() { return glXGetCurrentContext() != nullptr; }
