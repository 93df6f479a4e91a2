#include <emscripten/emscripten.h>

#include "../platformPage.h"

// clang-format off
// The canvas's context comes from Emscripten's own maker (Module.createContext), which also makes it the current one
// of Emscripten's GL functions: WebGL 2, or WebGL 1 where the browser has no WebGL 2. The listeners only queue what they saw, in order; the program takes it in at its next
// frame, inside the browser's animation frame, so a program that ends on a key ends there and not inside a
// listener. Module.sparkfieldStopPage takes the listeners away again (the program has ended).
EM_JS(int, sparkfield_page_open, (int width, int height), {
    var canvas = Module.canvas;
    canvas.width = width;
    canvas.height = height;
    var attributes = {antialias: false, depth: true, stencil: false, alpha: true, majorVersion: 2};
    if (!Module.createContext(canvas, true, true, attributes)) {
        attributes.majorVersion = 1;
        if (!Module.createContext(canvas, true, true, attributes)) return 0;
    }
    var events = [];
    Module.sparkfieldPageEvents = events;
    var held = 0;  // the buttons pressed on the canvas and not let go yet, a bit each
    var pointer = function(event) {
        var box = canvas.getBoundingClientRect();
        return {x: Math.floor((event.clientX - box.left) * canvas.width / (box.width || 1)),
                y: Math.floor((event.clientY - box.top) * canvas.height / (box.height || 1))};
    };
    // A program whose frames have stopped (its context taken away) takes nothing in: the queue keeps a bound.
    var push = function(kind, fields) {
        fields.kind = kind;
        if (events.length < 4096) events.push(fields);
    };
    // Keys the browser would act on itself (the focus, scrolling, going back) are the program's while it runs.
    var pageKeys = ['Tab', 'Backspace', ' ', 'ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'PageUp', 'PageDown',
                    'Home', 'End'];
    var key = function(kind) {
        return function(event) {
            push(kind, {key: event.key || "", location: event.location || 0, keyCode: event.keyCode || 0,
                        control: event.ctrlKey, alt: event.altKey, shift: event.shiftKey});
            if (pageKeys.indexOf(event.key) >= 0) event.preventDefault();
        };
    };
    var touchAt = function(event) { return pointer(event.changedTouches[0]); };
    var listeners = [
        [window, 'keydown', key(0)],
        [window, 'keyup', key(1)],
        [canvas, 'mousedown', function(event) {
            held |= 1 << event.button;
            var at = pointer(event);
            push(2, {button: event.button, x: at.x, y: at.y});
        }],
        [window, 'mouseup', function(event) {
            if (!(held & (1 << event.button))) return;
            held &= ~(1 << event.button);
            var at = pointer(event);
            push(3, {button: event.button, x: at.x, y: at.y});
        }],
        [window, 'mousemove', function(event) {
            if (event.target == canvas || held) push(4, pointer(event));
        }],
        [canvas, 'touchstart', function(event) {
            event.preventDefault();  // no mouse events made up from the touch, no scrolling
            var at = touchAt(event);
            push(2, {button: 0, x: at.x, y: at.y});
        }],
        [canvas, 'touchmove', function(event) {
            event.preventDefault();
            push(4, touchAt(event));
        }],
        [canvas, 'touchend', function(event) {
            var at = touchAt(event);
            push(3, {button: 0, x: at.x, y: at.y});
        }],
        [canvas, 'touchcancel', function(event) {
            var at = touchAt(event);
            push(3, {button: 0, x: at.x, y: at.y});
        }],
        [canvas, 'wheel', function(event) {
            event.preventDefault();
            var at = pointer(event);
            push(5, {x: at.x, y: at.y, deltaX: event.deltaX, deltaY: event.deltaY, deltaMode: event.deltaMode});
        }],
        [window, 'blur', function() { push(6, {}); }],
        [document, 'visibilitychange', function() { if (document.hidden) push(6, {}); }],
        [document, 'fullscreenchange', function() {
            push(7, {fullScreen: document.fullscreenElement == canvas});
        }],
        // A context taken away is given back only where the page asks for that (preventDefault); given back, it has
        // none of the extensions Emscripten turned on, which are asked for again. Neither is dropped at the bound.
        [canvas, 'webglcontextlost', function(event) {
            event.preventDefault();
            events.push({kind: 8});
        }],
        [canvas, 'webglcontextrestored', function() {
            GL.currentContext.initExtensionsDone = false;
            GL.initExtensions(GL.currentContext);
            events.push({kind: 9});
        }],
    ];
    listeners.forEach(function(listener) {
        listener[0].addEventListener(listener[1], listener[2], {capture: true, passive: false});
    });
    Module.sparkfieldStopPage = function() {
        listeners.forEach(function(listener) {
            listener[0].removeEventListener(listener[1], listener[2], {capture: true});
        });
        events.length = 0;
    };
    // A request the browser refused changes nothing, which the program learns as a change to what is.
    Module.sparkfieldFullScreenRefused = function() {
        push(7, {fullScreen: document.fullscreenElement == canvas});
    };
    return 1;
});

// The oldest event: its kind (or -1 for none), the numbers in the order PageEvent lists them, its key's value.
EM_JS(int, sparkfield_page_next_event, (int* numbers, float* deltas, char* key, int keySize), {
    var event = Module.sparkfieldPageEvents.shift();
    if (!event) return -1;
    [event.location, event.keyCode, event.control, event.alt, event.shift, event.button, event.x, event.y,
     event.deltaMode, event.fullScreen].forEach(function(value, at) {
        HEAP32[(numbers >> 2) + at] = value ? Number(value) : 0;
    });
    HEAPF32[deltas >> 2] = event.deltaX || 0;
    HEAPF32[(deltas >> 2) + 1] = event.deltaY || 0;
    stringToUTF8(event.key || "", key, keySize);
    return event.kind;
});

EM_JS(void, sparkfield_page_size, (int width, int height), {
    Module.canvas.width = width;
    Module.canvas.height = height;
});

EM_JS(int, sparkfield_page_screen_width, (), { return screen.width; });
EM_JS(int, sparkfield_page_screen_height, (), { return screen.height; });

// Nothing is asked for that the page has already.
EM_JS(void, sparkfield_page_full_screen, (int on), {
    var canvas = Module.canvas;
    if (on && document.fullscreenElement != canvas)
        canvas.requestFullscreen().catch(Module.sparkfieldFullScreenRefused);
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(Module.sparkfieldFullScreenRefused);
});

EM_JS(void, sparkfield_page_cursor, (int shown), { Module.canvas.style.cursor = shown ? "" : "none"; });

EM_JS(void, sparkfield_page_title, (const char* title), { document.title = UTF8ToString(title); });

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

bool sparkfield::platformOpenPageCanvas(int width, int height) { return sparkfield_page_open(width, height) != 0; }

bool sparkfield::platformNextPageEvent(PageEvent& event) {
    int numbers[10] = {};
    float deltas[2] = {};
    const int kind = sparkfield_page_next_event(numbers, deltas, event.key, sizeof event.key);
    if (kind < 0) return false;
    event.kind = static_cast<PageEvent::Kind>(kind);
    event.location = numbers[0];
    event.keyCode = numbers[1];
    event.control = numbers[2] != 0;
    event.alt = numbers[3] != 0;
    event.shift = numbers[4] != 0;
    event.button = numbers[5];
    event.x = numbers[6];
    event.y = numbers[7];
    event.deltaMode = numbers[8];
    event.fullScreen = numbers[9] != 0;
    event.deltaX = deltas[0];
    event.deltaY = deltas[1];
    return true;
}

void sparkfield::platformSizePageCanvas(int width, int height) { sparkfield_page_size(width, height); }

void sparkfield::platformPageScreenSize(int& width, int& height) {
    width = sparkfield_page_screen_width();
    height = sparkfield_page_screen_height();
}

void sparkfield::platformPageFullScreen(bool on) { sparkfield_page_full_screen(on ? 1 : 0); }

void sparkfield::platformShowPageCursor(bool shown) { sparkfield_page_cursor(shown ? 1 : 0); }

void sparkfield::platformSetPageTitle(const char* title) { sparkfield_page_title(title); }

void sparkfield::platformSetPageIcon(const unsigned char* rgba, int width, int height) {
    sparkfield_page_icon(rgba, width, height);
}
