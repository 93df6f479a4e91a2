#include "../platformWindowWatch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include "../platformXErrors.h"

namespace {

Display* watchConnection = nullptr;
Window watchedWindow = 0;
// The GL drawable of the window: the window itself, or a GLX window made on it.
GLXDrawable watchedDrawable = 0;
bool destroyed = false;
bool focusLost = false;
int glxErrorBase = -1;
// GLX's own error numbers, offset by the extension's error base.
constexpr int glxBadDrawable = 2;
constexpr int glxBadWindow = 12;

bool saysWindowIsGone(const XErrorEvent& error) {
    if (error.resourceid != watchedWindow && error.resourceid != watchedDrawable) return false;
    if (error.error_code == BadWindow || error.error_code == BadDrawable) return true;
    return glxErrorBase >= 0 &&
           (error.error_code == glxErrorBase + glxBadDrawable || error.error_code == glxErrorBase + glxBadWindow);
}

// A request naming the window that fails as a bad window or drawable (X's or GLX's) means the window is gone, and
// the error can reach freeglut's connection (from a buffer swap) before the destroy notice reaches ours. Such errors,
// and every error once the window is gone, are claimed and dropped.
bool claimXError(const XErrorEvent& error) {
    if (saysWindowIsGone(error) || destroyed) destroyed = true;
    return destroyed;
}

void takeWatchEvents() {
    if (!watchConnection || destroyed) return;
    while (XPending(watchConnection)) {
        XEvent event;
        XNextEvent(watchConnection, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow) destroyed = true;
        if (event.type == FocusOut && event.xfocus.detail != NotifyInferior &&
            (event.xfocus.mode == NotifyNormal || event.xfocus.mode == NotifyWhileGrabbed))
            focusLost = true;
    }
}

}  // namespace

void sparkfield::platformWatchCurrentWindow() { platformWatchCurrentWindow(glXGetCurrentDrawable()); }

void sparkfield::platformWatchCurrentWindow(unsigned long xWindow) {
    Display* display = glXGetCurrentDisplay();
    if (!display || watchConnection) return;
    watchConnection = XOpenDisplay(DisplayString(display));
    if (!watchConnection) return;
    watchedWindow = xWindow;
    watchedDrawable = glXGetCurrentDrawable();
    int eventBase = 0;
    if (!glXQueryExtension(display, &glxErrorBase, &eventBase)) glxErrorBase = -1;
    XSelectInput(watchConnection, watchedWindow, StructureNotifyMask | FocusChangeMask);
    XFlush(watchConnection);
    sparkfield::platformSetXErrorInterest(claimXError);
}

bool sparkfield::platformWatchedWindowDestroyed() {
    takeWatchEvents();
    return destroyed;
}

bool sparkfield::platformWatchedWindowLostFocus() {
    takeWatchEvents();
    const bool lost = focusLost;
    focusLost = false;
    return lost;
}
