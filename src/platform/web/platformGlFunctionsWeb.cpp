#include "../platformGlFunctions.h"

// WebGL has framebuffers and buffers of its own.
bool sparkfield::platformGlFunctionsLoaded() { return true; }

// The page's one context stays for the page's life.
bool sparkfield::platformGlContextCurrent() { return true; }
