#include <emscripten/emscripten.h>

#include "platformGlfw.h"

void sparkfield::platformGlfwWindowOpened(GLFWwindow*) {}

void sparkfield::platformBeforeGlfwPoll() {}

// The browser grants full screen only shortly after the user's own input, as F's press is.
bool sparkfield::platformPageFullScreen(bool on) {
    if (on) {
        EM_ASM(Module.canvas.requestFullscreen().catch(function(){}););
    } else {
        EM_ASM(if (document.fullscreenElement) document.exitFullscreen().catch(function(){}););
    }
    return true;
}
