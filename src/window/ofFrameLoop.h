#pragma once
// The frame loop every window runs, apart from how the window asks for frames and presents them: the start
// (setup, the first update), the updates between frames, paced to the target rate, and each frame (viewport,
// clearing, screen setup, the draw, its measurement), every application call followed by its core event. The loop
// owns no thread and never sleeps: it says when the next update is due, and a host that blocks (the desktop) sleeps
// until then, while a host that calls it back (a browser's animation frames) asks again later.
// The loop is given what it works from (the application, the clock, the drawable's size, the frames of a scripted
// run) and reads none of it elsewhere. A window keeps one loop.
#include <cstdint>

#include "../core/ofBaseApp.h"
#include "ofFrameRateMeter.h"

namespace sparkfield {

class ofFrameLoop {
public:
    // Microseconds on a monotonic clock. Pacing keeps to it; the frame-rate meter reads its whole milliseconds.
    using Clock = std::uint64_t (*)();
    // The operating system's monotonic clock.
    static std::uint64_t steadyMicros();

    explicit ofFrameLoop(Clock clock = steadyMicros) : clock(clock) {}

    // The application's setup and first update (where there is an application), then setupEvent and updateEvent.
    // framesBeforeExit: the frames a scripted run lasts (see frameCompleted), 0 for no end.
    void start(ofBaseApp* app, int framesBeforeExit);
    // Milliseconds until the next update is due under the target rate, rounded up (0: due now). Updates are paced
    // from the second on, whether or not a frame was shown in between: a covered window draws nothing but must not
    // spin. Each update is due one period after the one before was due, so that a sleep that rounds to whole
    // milliseconds or wakes a little late is made up at the next update and the rate is the one asked for; of an
    // update later than that, a millisecond is made up, and one earlier than due starts the periods again from
    // itself.
    int millisUntilDue() const;
    // Ends the program if another thread or a signal asked for it; then the application's update and updateEvent.
    void update();
    // Draws a frame into the current context at the drawable's size: viewport, draw buffer, clearing, screen
    // setup, the application's draw and drawEvent. Returns whether the window is to swap its buffers now;
    // afterwards the window calls frameCompleted.
    bool drawFrame();
    // Counts and measures the frame shown. True once the last frame of a scripted run has been shown.
    bool frameCompleted();
    // The drawable has a new size, which the frames keep to: the application's windowResized and resizeEvent; the
    // next frames clear again.
    void resized(int width, int height);

    // 0 turns pacing off; any other rate also restarts the measured rate from it. A rate that is not a finite number
    // from 0 is logged and ignored; periods longer than a minute are paced as one minute.
    void setTargetFrameRate(float framesPerSecond);
    void setAutoScreenSetup(bool on) { autoScreenSetup = on; }
    int framesCompleted() const { return meter.framesCompleted(); }
    float measuredRate() const { return meter.rate(); }
    double lastFrameSeconds() const { return meter.lastFrameSeconds(); }

private:
    Clock clock;
    ofBaseApp* app = nullptr;
    bool autoScreenSetup = true;
    bool frameRateCapped = false;
    bool updatedBefore = false;
    int framesBeforeExit = 0;
    double microsPerFrame = 0;
    double dueMicros = 0;  // when the next update is due, on the clock
    int width = 0;
    int height = 0;
    ofFrameRateMeter meter;
    int framesSinceResize = 0;
};

}  // namespace sparkfield
