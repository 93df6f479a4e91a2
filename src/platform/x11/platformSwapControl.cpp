#include "../platformSwapControl.h"

// GLEW's headers must come before any other GL header.
#include <GL/glew.h>
#include <GL/glxew.h>

#include <cstring>

#include "../platformGlFunctions.h"
#include "../platformXErrors.h"

namespace {

// GLEW's GLX flags describe the client library, not the display (under Xvfb all three read 1 while the server
// offers none), so availability comes from the extension string of the context's screen.
bool displaySupports(const char* extensions, const char* name) {
    const std::size_t length = std::strlen(name);
    for (const char* found = std::strstr(extensions, name); found; found = std::strstr(found + 1, name)) {
        const bool startsWord = found == extensions || found[-1] == ' ';
        const bool endsWord = found[length] == ' ' || found[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

void sparkfield::platformSetSwapInterval(int interval) {
    // The loader needs a current context, and it supplies glXGetCurrentDisplay itself.
    if (!platformGlFunctionsLoaded()) return;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return;
    int screen = 0;
    if (glXQueryContext(display, glXGetCurrentContext(), GLX_SCREEN, &screen) != Success) return;
    const char* extensions = glXQueryExtensionsString(display, screen);
    if (!extensions) return;

    // The request is made with the X errors it may raise caught and dropped: Xlib's default handler would end
    // the process for a refused swap interval.
    platformGrabXErrors(display);
    if (displaySupports(extensions, "GLX_EXT_swap_control") && glXSwapIntervalEXT) {
        glXSwapIntervalEXT(display, drawable, interval);
    } else if (displaySupports(extensions, "GLX_MESA_swap_control") && glXSwapIntervalMESA) {
        glXSwapIntervalMESA(static_cast<unsigned>(interval));
    } else if (displaySupports(extensions, "GLX_SGI_swap_control") && glXSwapIntervalSGI && interval > 0) {
        glXSwapIntervalSGI(interval);
    }
    platformReleaseXErrors(display);
}
