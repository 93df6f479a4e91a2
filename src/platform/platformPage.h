#pragma once
// The page's canvas as a window, for the browser's toolkit: a WebGL context on the canvas (WebGL 2, or 1 where the
// browser has no WebGL 2), the page's input and full screen as they came, oldest first, and what a page
// can do for a window (its canvas's size, the cursor, the title, the icon). The page only reports the browser's own
// values; the toolkit decides what they mean.

namespace sparkfield {

// Makes the canvas `width` x `height` pixels, creates its WebGL context, makes it current and starts listening to
// the page; false where the browser gives no WebGL context.
bool platformOpenPageCanvas(int width, int height);

// One thing the page saw, with the browser's own values.
struct PageEvent {
    // The context: taken away by the browser (frames cannot draw), and given back empty.
    enum Kind {
        keyDown,
        keyUp,
        buttonDown,
        buttonUp,
        pointerMoved,
        wheel,
        inputLost,
        fullScreenChanged,
        contextLost,
        contextRestored
    };
    Kind kind = keyDown;
    // Keys: the key's value (UTF-8: "a", "A", "F1", "Shift", "Enter"), its location (0 the main keys, 1 on the
    // left, 2 on the right, 3 the keypad), its legacy key code (0 where the browser gives none), the modifiers held.
    char key[32] = {};
    int location = 0;
    int keyCode = 0;
    bool control = false;
    bool alt = false;
    bool shift = false;
    // Buttons, moves and the wheel: the button (0 main, 1 middle, 2 secondary, 3 back, 4 forward) and the pointer in
    // canvas pixels from its top left. A button pressed on the canvas is reported released wherever it is let go,
    // and the pointer moves while one is held wherever it goes.
    int button = 0;
    int x = 0;
    int y = 0;
    // The wheel: its deltas (y > 0 towards the user) in pixels (mode 0), lines (1) or pages (2).
    float deltaX = 0;
    float deltaY = 0;
    int deltaMode = 0;
    // Full screen: whether the canvas fills the screen now (asked for or not, granted or refused).
    bool fullScreen = false;
};

// The oldest event not taken yet; false when there is none.
bool platformNextPageEvent(PageEvent& event);

// The canvas's size in pixels.
void platformSizePageCanvas(int width, int height);
// The screen's size in the browser's pixels.
void platformPageScreenSize(int& width, int& height);
// Asks the browser to show the canvas full screen (`on`) or to leave full screen; what it did comes as an event.
// The browser grants it only shortly after the user's own input.
void platformPageFullScreen(bool on);
void platformShowPageCursor(bool shown);
// The page's title (UTF-8).
void platformSetPageTitle(const char* title);
// Shows `width` x `height` RGBA pixels, top row first, as the page's icon.
void platformSetPageIcon(const unsigned char* rgba, int width, int height);

}  // namespace sparkfield
