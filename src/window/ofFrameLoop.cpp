#include "ofFrameLoop.h"

#include <algorithm>
#include <cmath>

#include "../core/ofEvents.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../graphics/ofFboFrameEnd.h"
#include "../graphics/ofScreen.h"
#include "../graphics/ofScreenSetup.h"
#include "../platform/platformTime.h"
#include "../render/ofRendererInUse.h"

namespace sparkfield {

namespace {

void clearToBackground() {
    const ofFloatColor& background = ofBackgroundColor();
    ofRendererInUse().clear(background.r, background.g, background.b, background.a);
}

// The longest frame period pacing keeps to: a slower rate would leave input unanswered for longer.
constexpr double longestPeriodMicros = 60e6;
// The most of an update's lateness the next one makes up for: the whole milliseconds of the sleep and its late
// wake, but never a busy machine's long delay, which would make the next period short.
constexpr double longestMakeUpMicros = 1000;

}  // namespace

std::uint64_t ofFrameLoop::steadyMicros() { return platformMicros(); }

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
    const double left = dueMicros - static_cast<double>(clock());
    return left > 0 ? static_cast<int>(std::ceil(left / 1000.0)) : 0;
}

void ofFrameLoop::update() {
    ofEndIfAsked();
    const double now = static_cast<double>(clock());
    // An update stepped early (a host that does not wait) starts the periods again from itself.
    dueMicros = updatedBefore && now >= dueMicros ? std::max(dueMicros, now - longestMakeUpMicros) + microsPerFrame
                                                  : now + microsPerFrame;
    updatedBefore = true;
    if (app) app->update();
    static ofEventArgs updateArgs;
    notifyEvent(appEvents.updateEvent, updateArgs);
}

bool ofFrameLoop::drawFrame() {
    ofRendererInUse().setViewport(0, 0, width, height < 1 ? 1 : height);

    const bool autoClear = ofBackgroundAutoClear();
    // Back to the back buffer as soon as auto-clear is on again, or the window would freeze on an old frame.
    ofRendererInUse().beginFrame(!autoClear);
    const int framesDrawn = meter.framesCompleted();
    if (autoClear || framesDrawn < 3) clearToBackground();
    if (autoScreenSetup) ofSetUpPixelDrawing(width, height);

    if (app) app->draw();
    static ofEventArgs drawArgs;
    notifyEvent(appEvents.drawEvent, drawArgs);
    sparkfield::ofEndOpenTargets();
    ofRendererInUse().flush();

    // With auto-clear off the frames accumulate in the front buffer; the first frames after a start or a resize
    // are cleared again, since the window system may show stale contents there.
    if (autoClear) return true;
    if (framesSinceResize < 3) {
        clearToBackground();
        return false;
    }
    if (framesDrawn < 3) return true;
    ofRendererInUse().submitFrame();
    return false;
}

bool ofFrameLoop::frameCompleted() {
    ++framesSinceResize;
    meter.frameCompleted(static_cast<std::uint32_t>(clock() / 1000));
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
    microsPerFrame = std::min(1e6 / framesPerSecond, longestPeriodMicros);
    meter.startFrom(framesPerSecond);
}

}  // namespace sparkfield
