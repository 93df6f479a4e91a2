/*
 * Turns on XKB's detectable auto-repeat for the current GLX context's display, and does nothing
 * without one.
 */
#include "platformKeyRepeat.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>

void sparkfield::platformReportHeldKeysAsRepeatedPresses() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
}
