/*
 * Publishes the pixels as the _NET_WM_ICON property of the drawable current in GLX, replacing an
 * earlier icon; with no current display or drawable it does nothing.
 */
#include "../platformWindowIcon.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstddef>
#include <vector>

void sparkfield::platformSetCurrentWindowIcon(const unsigned char* rgba, int width, int height) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return;
    // The width, the height, then one ARGB value a pixel; Xlib takes 32-bit items as longs.
    std::vector<unsigned long> icon;
    icon.reserve(2 + static_cast<std::size_t>(width) * height);
    icon.push_back(static_cast<unsigned long>(width));
    icon.push_back(static_cast<unsigned long>(height));
    // RGBA bytes 10 20 30 ff (hexadecimal) become the item ff102030. A 2 by 1 icon thus gives four
    // items: 2, 1 and two pixels.
    for (std::size_t at = 0; at < static_cast<std::size_t>(width) * height * 4; at += 4)
        icon.push_back(static_cast<unsigned long>(rgba[at + 3]) << 24 | static_cast<unsigned long>(rgba[at]) << 16 |
                       static_cast<unsigned long>(rgba[at + 1]) << 8 | rgba[at + 2]);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    // Xlib buffers requests; this sends the property now instead of with some later call.
    XFlush(display);
}
