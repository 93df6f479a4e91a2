#pragma once
// The frame loop every window runs, apart from how the window asks for frames and presents them: the start
// (setup, the first update), each idle step (a blocking sleep to the target period, the update) and each frame
// (viewport, clearing, screen setup, the draw, its measurement), every application call followed by its core event.
// A window keeps one loop and starts it afresh by putting a new one in its place.
#include <cstdint>

#include "../core/ofBaseApp.h"
#include "ofFrameRateMeter.h"

class ofFrameLoop {
public:
    // The application's setup and first update, then setupEvent and updateEvent.
    void start(ofBaseApp* app);
    // Ends the program if another thread or a signal asked for it; from the second pass on, sleeps out what is left
    // of the target period; then the update and updateEvent.
    void idle();
    // Draws a frame into the current window: viewport, draw buffer, clearing, screen setup, the draw and
    // drawEvent. Returns whether the window is to swap its buffers now; afterwards the window calls frameCompleted.
    bool drawFrame();
    // Counts and measures the frame shown; ends a scripted run once its last frame is shown.
    void frameCompleted();
    // The window has a new size: the application's windowResized and resizeEvent; the next frames clear again.
    void resized(int width, int height);

    // 0 turns pacing off; any other rate also restarts the measured rate from it. A rate that is not a finite number
    // from 0 is logged and ignored; periods longer than a minute are paced as one minute.
    void setTargetFrameRate(float framesPerSecond);
    void setAutoScreenSetup(bool on) { autoScreenSetup = on; }
    // The next frame is drawn from a fresh start: the first frames after a new callback setup clear again.
    void restartClearing() { framesSinceResize = 0; }
    int framesCompleted() const { return meter.framesCompleted(); }
    float measuredRate() const { return meter.rate(); }
    double lastFrameSeconds() const { return meter.lastFrameSeconds(); }

private:
    bool autoScreenSetup = true;
    bool frameRateCapped = false;
    bool idledBefore = false;
    // SPARKFIELD_EXIT_AFTER_FRAMES, read as the loop starts; 0 for none.
    int framesBeforeExit = 0;
    int millisPerFrame = 0;
    std::uint32_t prevIdleMillis = 0;
    ofFrameRateMeter meter;
    int framesSinceResize = 0;
};
