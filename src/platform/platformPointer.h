#pragma once
// The pointer as the X server sees it now, for the current GL context's window: which of the left, middle and
// right buttons are held (bits 0, 1 and 2, GLUT's numbering) and where it is in the window. A toolkit that
// misses a release (one made while its window was unmapped) reconciles with it.

namespace sparkfield {

struct PlatformPointer {
    unsigned buttonsHeld;
    int x, y;
};

// False where there is no current GL window, or the pointer is on another screen.
bool platformQueryPointer(PlatformPointer& pointer);

}  // namespace sparkfield
