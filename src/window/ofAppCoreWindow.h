#pragma once
/// @file
/// What every window of the layer is, written once: the frame loop, the input rules, the mode and full screen, the
/// size asked for and the size it has. A toolkit window (ofAppGlutWindow, ofAppGlfwWindow, or one of a program's
/// own) derives from it, carries out the few duties below and reports what its toolkit saw; the core decides.
#include <memory>

#include "../core/ofAppBaseWindow.h"

/// \headerfile ofAppCoreWindow.h <sparkfield/sparkfield.h>
/// The core of every window of the layer. The frame loop, the input rules and full screen are done here. A window
/// of one's own derives from it: its openWindow opens the toolkit's window, makes its OpenGL context current, calls
/// ofInitDrawingState and reportOpened; it fills in the duties (pollEvents, fillScreen, leaveFullScreen,
/// sizeWindow, swapBuffers, and the ofAppBaseWindow operations its toolkit can do) and passes on its toolkit's
/// events through the report functions, on the thread that runs the loop.
class ofAppCoreWindow : public ofAppBaseWindow {
public:
    ~ofAppCoreWindow() override;

    /// Asks the toolkit for the size; the size reported changes once the window has it.
    void resizeWindow(int width, int height) final;
    int frameCount() final;
    float measuredFrameRate() final;
    double lastFrameSeconds() final;
    /// The drawable's size in pixels, as the window last reported it.
    ofPoint windowSize() final;
    void setTargetFrameRate(float framesPerSecond) final;
    int windowMode() final;
    void setFullscreen(bool fullscreen) final;
    void toggleFullscreen() final;
    void enableAutoScreenSetup() final;
    void disableAutoScreenSetup() final;
    /// A swap interval of 1 (on) or 0 (off) where the display supports it; nothing elsewhere.
    void setVerticalSync(bool on) final;
    /// Whether a key (its key code, or a modifier's OF_KEY_ code) is held now.
    bool keyIsDown(int key) final;
    /// Whether a mouse button (0 left, 1 middle, 2 right, 7 and up side buttons) is held now.
    bool mouseButtonIsDown(int button) final;

    /// The frame loop, blocking until the program ends: beginFrames, then for ever: pollEvents, stepFrame when it
    /// is due, and sleep until the next step is due. In a browser its animation frames take the sleep's place.
    void runLoop(ofBaseApp* app) override;
    /// The frame loop as steps, for a host that drives it (a loop of the program's own) instead of runLoop:
    /// beginFrames once (the application's setup and first update), then pollEvents and, whenever
    /// millisUntilFrameDue() says 0, stepFrame. A step runs the update that is due (none before the first frame),
    /// then draws, presents and counts a frame; it never sleeps.
    void beginFrames(ofBaseApp* app);
    /// Milliseconds until the next step is due under the target frame rate; 0 when it is due now.
    int millisUntilFrameDue();
    /// One step of the frame loop: the update that is due, then the frame drawn, presented and counted.
    void stepFrame();
    /// Takes in what the toolkit has queued (input, size changes, closing) without waiting, and reports it.
    virtual void pollEvents() = 0;

protected:
    ofAppCoreWindow();

    // The toolkit's duties, asked by the core on the loop's thread once the window is open.

    /// Makes the window fill the screen; false where the toolkit finds no screen to fill.
    virtual bool fillScreen() = 0;
    /// Back from full screen at `width` x `height`, to `place` or (where it is null) where the window stands.
    virtual void leaveFullScreen(const ofPoint* place, int width, int height) = 0;
    /// Asks the toolkit for a window of `width` x `height`; the window reports the size it gets.
    virtual void sizeWindow(int width, int height) = 0;
    /// Presents the frame drawn.
    virtual void swapBuffers() = 0;
    /// Runs once before the first frame, after the application's setup and first update: a toolkit that reports
    /// no size for a new window reports its size here.
    virtual void framesBeginning() {}

    // The reports: what the toolkit saw, passed on as it comes; the core decides what the application and the
    // events are told.

    /// The window is open in `mode` at `width` x `height` (as sizeWindow counts) with a drawable of
    /// `drawableWidth` x `drawableHeight` pixels.
    void reportOpened(int mode, int width, int height, int drawableWidth, int drawableHeight);
    /// Game mode at `width` x `height` is not to be had: the line that says so.
    static void reportGameModeUnavailable(int width, int height);
    /// The drawable has a new size in pixels.
    void reportResized(int drawableWidth, int drawableHeight);
    /// The window moved (a window that leaves full screen on a screen of its own size reports only that).
    void reportMoved();
    /// A key went down: `code` is the key code it types (see ofKeys.h), `key` the toolkit's number for the key
    /// itself, from 1 to 511 (0 where the toolkit tells none), which pairs its release with this press.
    void reportKeyDown(int code, int key);
    /// A key went up; `code` -1 where the toolkit does not tell it (the press's code is delivered).
    void reportKeyUp(int code, int key);
    /// A mouse button went down: `button` in GLUT's numbering (0 left, 1 middle, 2 right, 3 to 6 the wheel's
    /// steps, 7 and up side buttons), at (`x`, `y`) in drawable pixels from the top left.
    void reportButtonDown(int button, int x, int y);
    /// A mouse button went up, as reportButtonDown counts.
    void reportButtonUp(int button, int x, int y);
    /// The pointer moved to (`x`, `y`) in drawable pixels.
    void reportPointerMoved(int x, int y);
    /// Scrolling at the pointer, one wheel step being 1.0: `dy` > 0 away from the user, `dx` > 0 to the right.
    void reportScrolled(int x, int y, float dx, float dy);
    /// The window was hidden or lost the keyboard: what is held is let go, as its releases may never come.
    void reportInputLost();

private:
    struct Core;
    void followMode();

    std::unique_ptr<Core> core;
};
