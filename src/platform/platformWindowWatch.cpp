/*
 * Watches one X window over a second connection to its display and remembers its destruction: the
 * first call asks for the window's structure events, and later polls drain those that have arrived
 * without waiting.
 */
#include "platform/platformWindowWatch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

Display* watchConnection = nullptr;
Window watchedWindow = 0;
bool destroyed = false;

int ignoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

void platformWatchCurrentWindow() {
    Display* display = glXGetCurrentDisplay();
    // Once a connection is open, further calls change nothing: the first window stays the watched
    // one.
    if (!display || watchConnection) return;
    watchConnection = XOpenDisplay(DisplayString(display));
    if (!watchConnection) return;
    watchedWindow = glXGetCurrentDrawable();
    XSelectInput(watchConnection, watchedWindow, StructureNotifyMask);
    // Sends the queued selection now, so that a destruction before the first poll is reported too.
    XFlush(watchConnection);
}

bool platformWatchedWindowDestroyed() {
    if (!watchConnection || destroyed) return destroyed;
    while (XPending(watchConnection)) {
        XEvent event;
        XNextEvent(watchConnection, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow) destroyed = true;
    }
    if (destroyed) XSetErrorHandler(ignoreXError);
    return destroyed;
}
