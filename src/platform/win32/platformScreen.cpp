#include "../platformScreen.h"

#include <windows.h>

// Windows' own window manager always runs, and a window fills the screen by being made borderless at its size,
// which freeglut's full screen does.
bool sparkfield::platformWindowManagerRuns() { return true; }

bool sparkfield::platformWindowManagerDoesFullScreen() { return true; }

bool sparkfield::platformScreenSize(int& width, int& height) {
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
    return width > 0 && height > 0;
}
