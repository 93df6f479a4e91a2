#pragma once
/// @file
/// The seam between a window and its toolkit. Every window of the layer is an ofAppCoreWindow over one toolkit: the
/// core decides (the frame loop, the input rules, full screen), the toolkit opens the window, reports what it saw
/// and carries out what the core asks. freeglut's, GLFW's and the page's toolkits are inside the layer
/// (ofAppGlutWindow and ofAppGlfwWindow on the desktop, both over the page's canvas in the browser); a program puts a
/// window over a toolkit of its own with `ofAppCoreWindow window(std::make_unique<MyToolkit>()); ofSetupWindow(&window,
/// width, height, mode);`.
#include <string>

#include "../core/ofPoint.h"

class ofAppCoreWindow;

/// \headerfile ofWindowToolkit.h <sparkfield/sparkfield.h>
/// Where a toolkit reports what it saw, as it comes, on the thread that runs the frame loop; the core decides what
/// the application and the core events are told. A toolkit is handed its window's reports when it opens.
class ofWindowReports {
public:
    /// The window is open in `mode` at `width` x `height` (as ofWindowToolkit::sizeWindow counts) with a drawable of
    /// `drawableWidth` x `drawableHeight` pixels.
    void opened(int mode, int width, int height, int drawableWidth, int drawableHeight);
    /// Game mode at `width` x `height` is not to be had: the line that says so.
    static void gameModeUnavailable(int width, int height);
    /// The drawable has a new size in pixels.
    void resized(int drawableWidth, int drawableHeight);
    /// The window moved (a window that leaves full screen on a screen of its own size reports only that).
    void moved();
    /// The window is in full screen now (`fullScreen`) or not, by the user's doing or the toolkit's, whatever was
    /// asked: the window's mode follows.
    void fullScreenChanged(bool fullScreen);
    /// A key went down: `code` is the key code it types (see ofKeys.h), `key` the toolkit's number for the key
    /// itself, from 1 to 511 (0 where the toolkit tells none), which pairs its release with this press.
    void keyDown(int code, int key);
    /// A key went up; `code` -1 where the toolkit does not tell it (the press's code is delivered).
    void keyUp(int code, int key);
    /// A mouse button went down: `button` in GLUT's numbering (0 left, 1 middle, 2 right, 3 to 6 the wheel's steps,
    /// 7 and up side buttons), at (`x`, `y`) in drawable pixels from the top left.
    void buttonDown(int button, int x, int y);
    /// A mouse button went up, as buttonDown counts.
    void buttonUp(int button, int x, int y);
    /// The pointer moved to (`x`, `y`) in drawable pixels.
    void pointerMoved(int x, int y);
    /// Scrolling at the pointer, one wheel step being 1.0: `dy` > 0 away from the user, `dx` > 0 to the right.
    void scrolled(int x, int y, float dx, float dy);
    /// The window was hidden or lost the keyboard: what is held is let go, as its releases may never come.
    void inputLost();
    /// The window's OpenGL context was taken away with everything in it (the browser's, at a GPU reset or when it
    /// has too many): frames wait, neither updated nor drawn, until it comes back.
    void contextLost();
    /// The context is back, empty: the renderer makes its textures, targets, meshes and shaders again (a target's
    /// pixels cleared), and frames go on.
    void contextRestored();
    /// The window was closed, or destroyed by another client: the program ends with status 0.
    void closed();

private:
    friend class ofAppCoreWindow;
    explicit ofWindowReports(ofAppCoreWindow& window) : window(window) {}
    ofAppCoreWindow& window;
};

/// \headerfile ofWindowToolkit.h <sparkfield/sparkfield.h>
/// What a toolkit does for its window. The core calls these on the thread that runs the frame loop, open first.
class ofWindowToolkit {
public:
    virtual ~ofWindowToolkit() = default;
    /// Opens the window at `width` x `height` pixels in `mode` (OF_MODE_WINDOW, OF_MODE_FULLSCREEN or OF_MODE_GAME),
    /// makes its OpenGL context current, calls ofInitDrawingState, and calls `reports`.opened. From then on every
    /// event goes to `reports`, which lasts as long as the window.
    virtual void open(int width, int height, int mode, ofWindowReports& reports) = 0;
    /// Connects the toolkit's input and window events to the reports. Called once, after open.
    virtual void installCallbacks() = 0;
    /// Takes in what the toolkit has queued (input, size changes, closing) without waiting, and reports it. The
    /// first poll comes after the application's setup and first update, before the first frame: it reports the new
    /// window's size (resized), as GLUT does.
    virtual void poll() = 0;
    /// Presents the frame drawn.
    virtual void swapBuffers() = 0;
    /// The window's top-left corner on the screen, in screen pixels.
    virtual ofPoint place() = 0;
    /// Moves the window's top-left corner to (`x`, `y`) in screen pixels.
    virtual void moveTo(int x, int y) = 0;
    /// Asks for a window of `width` x `height`; the toolkit reports the size it gets.
    virtual void sizeWindow(int width, int height) = 0;
    /// The screen's size in pixels (x the width, y the height).
    virtual ofPoint screenSize() = 0;
    /// Makes the window fill the screen; false where there is no screen to fill.
    virtual bool fillScreen() = 0;
    /// Back from full screen at `width` x `height`, to `place` or (where it is null) where the window stands.
    virtual void leaveFullScreen(const ofPoint* place, int width, int height) = 0;
    /// Shows (`shown`) or hides the mouse pointer over the window.
    virtual void showCursor(bool shown) = 0;
    /// Sets the title bar's text (UTF-8).
    virtual void setTitle(const std::string& title) = 0;
    /// Shows `width` x `height` RGBA pixels (top row first) as the window's icon, where the toolkit shows one.
    virtual void setIcon(const unsigned char* rgba, int width, int height) = 0;
    /// Buffer swaps wait for `interval` refreshes of the display (1) or none (0), where the display can; nothing
    /// elsewhere.
    virtual void setSwapInterval(int interval) = 0;
};
