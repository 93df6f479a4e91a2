#include "ofFrameLoop.h"

#include <cmath>

#include "../core/ofEvents.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../graphics/ofGl.h"
#include "../graphics/ofScreen.h"
#include "../graphics/ofScreenSetup.h"
#include "../graphics/ofTexturedQuads.h"
#include "../utils/ofElapsedTime.h"

namespace sparkfield {

namespace {

void clearToBackground() {
    const ofFloatColor& background = ofBackgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The longest frame period pacing keeps to: a slower rate would leave input unanswered for longer.
constexpr int longestPeriodMillis = 60000;

}  // namespace

std::uint32_t ofFrameLoop::elapsedMillis() { return static_cast<std::uint32_t>(ofElapsedMillis()); }

void ofFrameLoop::start(ofBaseApp* startingApp, int framesOfScriptedRun) {
    app = startingApp;
    framesBeforeExit = framesOfScriptedRun;
    if (app) {
        app->setup();
        app->update();
    }
    static ofEventArgs startArgs;
    notifyEvent(appEvents.setupEvent, startArgs);
    notifyEvent(appEvents.updateEvent, startArgs);
}

int ofFrameLoop::millisUntilDue() const {
    if (!updatedBefore || !frameRateCapped) return 0;
    // Taken modulo 2^32, so that the clock's wrap after weeks of running is a step like any other.
    const int elapsed = ofMillisBetween(previousUpdateMillis, clock());
    return elapsed < millisPerFrame ? millisPerFrame - elapsed : 0;
}

void ofFrameLoop::update() {
    ofEndIfAsked();
    updatedBefore = true;
    previousUpdateMillis = clock();
    if (app) app->update();
    static ofEventArgs updateArgs;
    notifyEvent(appEvents.updateEvent, updateArgs);
}

bool ofFrameLoop::drawFrame() {
    glViewport(0, 0, width, height < 1 ? 1 : height);

    const bool autoClear = ofBackgroundAutoClear();
    // Back to the back buffer as soon as auto-clear is on again, or the window would freeze on an old frame. (A GL
    // with one buffer, which the page keeps between frames, accumulates frames in it by itself.)
    if constexpr (sparkfield::ofGl.frontAndBackBuffers) glDrawBuffer(autoClear ? GL_BACK : GL_FRONT);
    const int framesDrawn = meter.framesCompleted();
    if (autoClear || framesDrawn < 3) clearToBackground();
    if (autoScreenSetup) ofSetUpPixelDrawing(width, height);
    // A program's own OpenGL drawing starts each frame untextured, whatever the last frame drew last.
    sparkfield::ofEndTexturing();

    if (app) app->draw();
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

bool ofFrameLoop::frameCompleted() {
    ++framesSinceResize;
    meter.frameCompleted(clock());
    return framesBeforeExit > 0 && meter.framesCompleted() >= framesBeforeExit;
}

void ofFrameLoop::resized(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    if (app) app->windowResized(width, height);
    static ofResizeEventArgs resizeArgs;
    resizeArgs.width = width;
    resizeArgs.height = height;
    notifyEvent(appEvents.resizeEvent, resizeArgs);
    framesSinceResize = 0;
}

void ofFrameLoop::setTargetFrameRate(float framesPerSecond) {
    if (!std::isfinite(framesPerSecond) || framesPerSecond < 0.0f) {
        ofLogf(OF_ERROR, "ofSetTargetFrameRate: %g is no frame rate; the pacing stays as it was", framesPerSecond);
        return;
    }
    if (framesPerSecond == 0.0f) {
        frameRateCapped = false;
        return;
    }
    frameRateCapped = true;
    const double period = 1000.0 / framesPerSecond;
    millisPerFrame = period < longestPeriodMillis ? static_cast<int>(period) : longestPeriodMillis;
    meter.startFrom(framesPerSecond);
}

}  // namespace sparkfield
