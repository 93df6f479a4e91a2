#include "platformGlFunctions.h"

// WebGL has framebuffers and buffers of its own.
bool sparkfield::platformGlFunctionsLoaded() { return true; }
