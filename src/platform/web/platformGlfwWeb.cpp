#include <emscripten/emscripten.h>

#include "../platformGlfw.h"

// clang-format off
// The page's side of GLFW's window, mended where Emscripten's GLFW leaves the desktop's behaviour:
// - a program ended from an input callback (Escape, ofExit in keyPressed) unwinds out of the browser's listener with
//   Emscripten's ExitStatus, which the page would report as an uncaught error: the listeners end quietly there;
// - a button pressed on the canvas and released outside it is released for the program too, as a desktop window's
//   pointer grab has it;
// - the wheel scrolls in the desktop's steps and signs: one notch is 1.0 (100 pixels of the browser's delta, as
//   Chromium gives a notch, 3 lines as Firefox does, or a page), away from the user and to the right positive;
// - full screen is followed as the browser enters and leaves it, whatever asked.
EM_JS(void, sparkfield_watch_page, (), {
    var endsQuietly = function(listener) {
        return function(event) {
            try {
                return listener(event);
            } catch (e) {
                if (!(e instanceof ExitStatus)) throw e;
            }
        };
    };
    var canvas = Module.canvas;
    [[window, 'keydown', 'onKeydown'], [window, 'keypress', 'onKeyPress'], [window, 'keyup', 'onKeyup'],
     [canvas, 'mousedown', 'onMouseButtonDown'], [canvas, 'mouseup', 'onMouseButtonUp'],
     [canvas, 'mousemove', 'onMousemove'], [canvas, 'touchstart', 'onMouseButtonDown'],
     [canvas, 'touchend', 'onMouseButtonUp'], [canvas, 'touchcancel', 'onMouseButtonUp'],
     [canvas, 'touchmove', 'onMousemove']].forEach(function(hook) {
        hook[0].removeEventListener(hook[1], GLFW[hook[2]], true);
        hook[0].addEventListener(hook[1], endsQuietly(GLFW[hook[2]]), true);
    });
    canvas.removeEventListener('wheel', GLFW.onMouseWheel, true);
    canvas.removeEventListener('mousewheel', GLFW.onMouseWheel, true);
    canvas.addEventListener('wheel', endsQuietly(function(event) {
        event.preventDefault();
        if (!GLFW.active || !GLFW.active.scrollFunc) return;
        var step = [100, 3, 1][event.deltaMode];
        getWasmTableEntry(GLFW.active.scrollFunc)(GLFW.active.id, event.deltaX / step, -event.deltaY / step);
    }), {capture: true, passive: false});
    window.addEventListener('mouseup', endsQuietly(function(event) {
        if (!GLFW.active || event.target == canvas) return;
        if (!(GLFW.active.buttons & (1 << GLFW.DOMToGLFWMouseButton(event)))) return;
        canvas.dispatchEvent(new MouseEvent('mouseup', event));
    }), true);
    var followFullScreen = function() {
        Module.pageFullScreen = document.fullscreenElement == canvas;
        Module.pageFullScreenChanged = true;
    };
    document.addEventListener('fullscreenchange', followFullScreen);
    Module.followFullScreen = followFullScreen;
});

// The browser grants full screen only shortly after the user's own input, as F's press is; nothing is asked for
// that the page has already.
EM_JS(void, sparkfield_page_full_screen, (int on), {
    var canvas = Module.canvas;
    if (on && document.fullscreenElement != canvas) canvas.requestFullscreen().catch(Module.followFullScreen);
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(Module.followFullScreen);
});

EM_JS(int, sparkfield_page_full_screen_changed, (int* fullScreen), {
    HEAP32[fullScreen >> 2] = Module.pageFullScreen ? 1 : 0;
    var changed = Module.pageFullScreenChanged ? 1 : 0;
    Module.pageFullScreenChanged = false;
    return changed;
});

// The pixels drawn into a canvas of their own and handed to the page as its icon (a PNG data URL).
EM_JS(void, sparkfield_page_icon, (const unsigned char* rgba, int width, int height), {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var pixels = context.createImageData(width, height);
    pixels.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    context.putImageData(pixels, 0, 0);
    var link = document.querySelector('link[rel~="icon"]');
    if (!link) {
        link = document.createElement('link');
        link.rel = 'icon';
        document.head.appendChild(link);
    }
    link.href = canvas.toDataURL('image/png');
});
// clang-format on

void sparkfield::platformSetGlfwWindowIcon(GLFWwindow*, const unsigned char* rgba, int width, int height) {
    sparkfield_page_icon(rgba, width, height);
}

void sparkfield::platformGlfwWindowOpened(GLFWwindow*) { sparkfield_watch_page(); }

// The page has no server that holds input back.
void sparkfield::platformGlfwTakeEarlyInput() {}

void sparkfield::platformBeforeGlfwPoll() {}

// The page never destroys the canvas under the program nor takes its keyboard unannounced (GLFW reports the
// canvas's focus); what it tells beside GLFW is full screen.
sparkfield::GlfwWindowNews sparkfield::platformGlfwWindowNews() {
    GlfwWindowNews news;
    int now = 0;
    news.fullScreenChanged = sparkfield_page_full_screen_changed(&now) != 0;
    news.fullScreen = now != 0;
    return news;
}

bool sparkfield::platformGlfwWindowSystemFullScreen(bool on) {
    sparkfield_page_full_screen(on ? 1 : 0);
    return true;
}

// The browser presents at the display's rate by itself.
void sparkfield::platformGlfwSwapInterval(int) {}
