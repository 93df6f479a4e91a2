#include <emscripten/emscripten.h>

#include "../platformProcessEnd.h"

void sparkfield::platformEndProcess(int status) {
    emscripten_cancel_main_loop();
    // The page's input no longer goes anywhere once the program has ended; the canvas keeps the last frame.
    EM_ASM(if (Module.sparkfieldStopPage) Module.sparkfieldStopPage(););
    emscripten_force_exit(status);
    __builtin_unreachable();
}
