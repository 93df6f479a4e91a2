/*
 * Answers questions about the X screen from what the server holds on its root window: two
 * functions read window manager properties there, one the root's geometry. The check for a running
 * manager opens and closes a connection of its own, so it works before any GLX context exists. The
 * other two borrow the current context's display and return false without one.
 */
#include "../platformScreen.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Reads a property of 32-bit items (atoms or windows) from the root window.
template <class Use>
void readRootProperty(Display* display, const char* name, Atom type, Use use) {
    Atom actualType;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 items are read. A missing property never
    // reaches `use`; one of another type can, with a count of 0. Xlib hands 32-bit items over as
    // longs, hence the cast.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        data && format == 32)
        use(reinterpret_cast<const unsigned long*>(data), count);
    if (data) XFree(data);
}

// The count matters, not the call alone: a property of the wrong type arrives with no items and
// must not pass for a manager.
bool managerRunsOn(Display* display) {
    bool managerRuns = false;
    readRootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
                     [&](const unsigned long*, unsigned long count) { managerRuns = count > 0; });
    return managerRuns;
}

}  // namespace

bool sparkfield::platformWindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool runs = managerRunsOn(display);
    XCloseDisplay(display);
    return runs;
}

bool sparkfield::platformWindowManagerDoesFullScreen() {
    Display* display = glXGetCurrentDisplay();
    if (!display || !managerRunsOn(display)) return false;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    bool supported = false;
    readRootProperty(display, "_NET_SUPPORTED", XA_ATOM, [&](const unsigned long* atoms, unsigned long count) {
        for (unsigned long i = 0; i < count; ++i) supported = supported || atoms[i] == fullScreen;
    });
    return supported;
}

// On failure width and height keep the caller's values.
bool sparkfield::platformScreenSize(int& width, int& height) {
    Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    // The root window's geometry comes from the server: Xlib's own screen record keeps the size it had at the start.
    Window root = 0;
    int x = 0, y = 0;
    unsigned rootWidth = 0, rootHeight = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &rootWidth, &rootHeight, &border, &depth))
        return false;
    width = static_cast<int>(rootWidth);
    height = static_cast<int>(rootHeight);
    return true;
}
