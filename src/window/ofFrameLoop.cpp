#include "ofFrameLoop.h"

#include <GL/gl.h>

#include "../core/ofCurrentWindow.h"
#include "../core/ofEvents.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformTime.h"
#include "../utils/ofElapsedTime.h"

namespace {

void clearToBackground() {
    const ofFloatColor& background = ofBackgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::uint32_t nowMillis() { return static_cast<std::uint32_t>(ofElapsedMillis()); }

}  // namespace

void ofFrameLoop::start(ofBaseApp* app) {
    if (app) {
        app->setup();
        app->update();
    }
    static ofEventArgs startArgs;
    notifyEvent(appEvents.setupEvent, startArgs);
    notifyEvent(appEvents.updateEvent, startArgs);
}

void ofFrameLoop::idle() {
    if (meter.framesCompleted() != 0 && frameRateCapped) {
        // Taken modulo 2^32, so that the clock's wrap after weeks of running is a step like any other.
        const int elapsed = ofMillisBetween(prevIdleMillis, nowMillis());
        if (elapsed <= millisPerFrame) sparkfield::platformSleepMillis(millisPerFrame - elapsed);
    }
    prevIdleMillis = nowMillis();
    if (ofBaseApp* app = ofRunningApp()) app->update();
    static ofEventArgs updateArgs;
    notifyEvent(appEvents.updateEvent, updateArgs);
}

bool ofFrameLoop::drawFrame() {
    const int height = ofWindowHeight();
    glViewport(0, 0, ofWindowWidth(), height < 1 ? 1 : height);

    const bool autoClear = ofBackgroundAutoClear();
    // Back to the back buffer as soon as auto-clear is on again, or the window would freeze on an old frame.
    glDrawBuffer(autoClear ? GL_BACK : GL_FRONT);
    const int framesDrawn = meter.framesCompleted();
    if (autoClear || framesDrawn < 3) clearToBackground();
    if (autoScreenSetup) ofPrepareScreen();

    if (ofBaseApp* app = ofRunningApp()) app->draw();
    static ofEventArgs drawArgs;
    notifyEvent(appEvents.drawEvent, drawArgs);

    // With auto-clear off the frames accumulate in the front buffer; the first frames after a start or a resize
    // are cleared again, since the window system may show stale contents there.
    if (autoClear) return true;
    if (framesSinceResize < 3) {
        clearToBackground();
        return false;
    }
    if (framesDrawn < 3) return true;
    glFlush();
    return false;
}

void ofFrameLoop::frameCompleted() {
    ++framesSinceResize;
    meter.frameCompleted(nowMillis());
}

void ofFrameLoop::resized(int width, int height) {
    if (ofBaseApp* app = ofRunningApp()) app->windowResized(width, height);
    static ofResizeEventArgs resizeArgs;
    resizeArgs.width = width;
    resizeArgs.height = height;
    notifyEvent(appEvents.resizeEvent, resizeArgs);
    framesSinceResize = 0;
}

void ofFrameLoop::setTargetFrameRate(float framesPerSecond) {
    if (framesPerSecond == 0.0f) {
        frameRateCapped = false;
        return;
    }
    frameRateCapped = true;
    millisPerFrame = static_cast<int>((1.0f / framesPerSecond) * 1000.0f);
    meter.startFrom(framesPerSecond);
}
