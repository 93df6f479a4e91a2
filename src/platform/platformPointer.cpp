/*
 * Asks the X server for the pointer's place relative to the current GLX drawable and packs buttons
 * 1 to 3 into bits: 1 and 3 held give 5. Without a current display and drawable it returns false.
 */
#include "platformPointer.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

bool sparkfield::platformQueryPointer(PlatformPointer& pointer) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &pointer.x, &pointer.y, &mask)) return false;
    pointer.buttonsHeld =
        ((mask & Button1Mask) ? 1u : 0u) | ((mask & Button2Mask) ? 2u : 0u) | ((mask & Button3Mask) ? 4u : 0u);
    return true;
}
