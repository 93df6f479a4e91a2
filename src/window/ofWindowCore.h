#pragma once
// Inside every window: the core a toolkit window reports to and the hooks through which the core has the toolkit
// act. The core decides (when to go full screen, where to come back to, what a frame does, what input means); the
// toolkit window only reports and carries out.
#include "../core/ofPoint.h"
#include "ofFrameLoop.h"
#include "ofInputDispatch.h"
#include "ofWindowModeSwitch.h"

namespace sparkfield {

// What the core asks of a toolkit.
class WindowToolkit {
public:
    virtual ~WindowToolkit() = default;
    // The window's place on the screen now.
    virtual ofPoint place() = 0;
    // Fills the screen; false where the toolkit finds no screen to fill.
    virtual bool fillScreen() = 0;
    // Back from full screen: to the place and the size given, or (where the place is null) at the size alone.
    virtual void leaveFullScreen(const ofPoint* place, int width, int height) = 0;
    virtual void resize(int width, int height) = 0;
    virtual void swapBuffers() = 0;
};

class WindowCore {
public:
    // The window is open in `mode` at the size it reports; the toolkit carries out what the core asks from now on.
    void opened(WindowToolkit& windowToolkit, int windowMode, int width, int height);
    // Game mode at the size asked for is not to be had: the line that says so.
    static void gameModeUnavailable(int width, int height);

    // Asks for a new size, which the window keeps to when it leaves full screen.
    void resize(int newWidth, int newHeight);

    // The window's reports.
    void resized(int width, int height);
    void moved() { mode.windowReported(); }

    // One pass, never sleeping: the update due (none before the first frame, which follows the start's own), then
    // the frame.
    void step();
    // The update between two frames: ends the program if another client destroyed the window (or another thread
    // or a signal asked), lets go of what is held if the window lost the keyboard focus, then runs the update.
    void update();
    // One frame: follows the mode, draws, presents and counts it.
    void frame();

    ofFrameLoop loop;
    ofInputDispatch input;
    ofWindowModeSwitch mode;
    int requestedWidth = 0;
    int requestedHeight = 0;
    int width = 0;
    int height = 0;

private:
    void followMode();

    WindowToolkit* toolkit = nullptr;
};

}  // namespace sparkfield
