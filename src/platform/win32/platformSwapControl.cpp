#include "../platformSwapControl.h"

#include <windows.h>

// WGL_EXT_swap_control's wglSwapIntervalEXT, asked of the current context's driver; nothing where it has none.
void sparkfield::platformSetSwapInterval(int interval) {
    using SwapInterval = BOOL(WINAPI*)(int);
    const auto swapInterval =
        reinterpret_cast<SwapInterval>(reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    if (swapInterval) swapInterval(interval);
}
