/*
 * Tells whether the calling thread has a WGL context current.
 */
#include <windows.h>

#include "../platformGlFunctions.h"

bool sparkfield::platformGlContextCurrent() { return wglGetCurrentContext() != nullptr; }
