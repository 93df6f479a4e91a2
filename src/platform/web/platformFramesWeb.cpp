#include <emscripten/emscripten.h>

#include "../platformFrames.h"

namespace {

sparkfield::FrameTick runningTick = nullptr;

void animationFrame(void* context) { runningTick(context); }

}  // namespace

void sparkfield::platformRunFrames(FrameTick tick, void* context) {
    runningTick = tick;
    // Every animation frame (fps 0), the call stack unwound so that the page goes on (simulate an infinite loop).
    emscripten_set_main_loop_arg(animationFrame, context, 0, 1);
    __builtin_unreachable();
}
