#include <emscripten/emscripten.h>

#include "../platformProcessEnd.h"

void sparkfield::platformEndProcess(int status) {
    emscripten_cancel_main_loop();
    // The page's input no longer reaches a program that has ended (GLFW passes it to its active window); the canvas
    // keeps the last frame.
    EM_ASM(if (typeof GLFW != 'undefined') GLFW.active = null;);
    emscripten_force_exit(status);
    __builtin_unreachable();
}
