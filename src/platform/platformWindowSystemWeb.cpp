// The window system's side in the browser: the page never destroys the canvas under the program nor takes its
// keyboard unannounced (GLFW reports the canvas's focus), the browser presents at the display's rate by itself,
// and there is no server to wait for.
#include "platformDisplaySync.h"
#include "platformSwapControl.h"
#include "platformWindowWatch.h"

void sparkfield::platformWatchCurrentWindow() {}
void sparkfield::platformWatchCurrentWindow(unsigned long) {}
bool sparkfield::platformWatchedWindowDestroyed() { return false; }
bool sparkfield::platformWatchedWindowLostFocus() { return false; }
void sparkfield::platformSetSwapInterval(int) {}
void sparkfield::platformSyncWithDisplay() {}
