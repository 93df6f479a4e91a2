/*
 * Keeps one flag on the page's Module object saying that full screen has ended, set by a
 * fullscreenchange listener or by a refused request. platformPageLeftFullScreen reads the flag and
 * clears it, so several endings between two calls count as one.
 */
#include <emscripten/emscripten.h>

#include "platformGlfw.h"

void sparkfield::platformGlfwWindowOpened(GLFWwindow*) {
    EM_ASM(document.addEventListener(
        'fullscreenchange', function() {
            if (!document.fullscreenElement) Module.pageLeftFullScreen = true;
        }););
}

void sparkfield::platformBeforeGlfwPoll() {}

// The browser grants full screen only shortly after the user's own input, as F's press is.
bool sparkfield::platformPageFullScreen(bool on) {
    if (on) {
        EM_ASM(Module.canvas.requestFullscreen().catch(function() { Module.pageLeftFullScreen = true; }););
    } else {
        EM_ASM(if (document.fullscreenElement) document.exitFullscreen().catch(function(){}););
    }
    return true;
}

bool sparkfield::platformPageLeftFullScreen() {
    return EM_ASM_INT({
        var left = Module.pageLeftFullScreen ? 1 : 0;
        Module.pageLeftFullScreen = false;
        return left;
    });
}
