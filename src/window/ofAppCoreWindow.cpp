#include "ofAppCoreWindow.h"

#include "../core/ofExit.h"
#include "../core/ofLog.h"
#include "../platform/platformFrames.h"
#include "../platform/platformSwapControl.h"
#include "ofFrameLoop.h"
#include "ofInputDispatch.h"
#include "ofScriptedRun.h"
#include "ofWindowModeSwitch.h"

// What the core keeps of the window: the loop, the input rules, the mode, and the sizes.
struct ofAppCoreWindow::Core {
    sparkfield::ofFrameLoop loop;
    sparkfield::ofInputDispatch input;
    sparkfield::ofWindowModeSwitch mode;
    bool open = false;
    // The size asked for, which the window keeps to when it leaves full screen, as sizeWindow counts it.
    int requestedWidth = 0;
    int requestedHeight = 0;
    // The drawable's size in pixels, as last reported.
    int width = 0;
    int height = 0;
};

ofAppCoreWindow::ofAppCoreWindow() : core(std::make_unique<Core>()) {}

ofAppCoreWindow::~ofAppCoreWindow() = default;

void ofAppCoreWindow::resizeWindow(int width, int height) {
    core->requestedWidth = width;
    core->requestedHeight = height;
    if (core->open) sizeWindow(width, height);
}

int ofAppCoreWindow::frameCount() { return core->loop.framesCompleted(); }

float ofAppCoreWindow::measuredFrameRate() { return core->loop.measuredRate(); }

double ofAppCoreWindow::lastFrameSeconds() { return core->loop.lastFrameSeconds(); }

ofPoint ofAppCoreWindow::windowSize() {
    return ofPoint(static_cast<float>(core->width), static_cast<float>(core->height), 0.0f);
}

void ofAppCoreWindow::setTargetFrameRate(float framesPerSecond) { core->loop.setTargetFrameRate(framesPerSecond); }

int ofAppCoreWindow::windowMode() { return core->mode.mode(); }

void ofAppCoreWindow::setFullscreen(bool fullscreen) { core->mode.setFullscreen(fullscreen); }

void ofAppCoreWindow::toggleFullscreen() { core->mode.toggleFullscreen(); }

void ofAppCoreWindow::enableAutoScreenSetup() { core->loop.setAutoScreenSetup(true); }

void ofAppCoreWindow::disableAutoScreenSetup() { core->loop.setAutoScreenSetup(false); }

void ofAppCoreWindow::setVerticalSync(bool on) { sparkfield::platformSetSwapInterval(on ? 1 : 0); }

bool ofAppCoreWindow::keyIsDown(int key) { return core->input.keyIsDown(key); }

bool ofAppCoreWindow::mouseButtonIsDown(int button) { return core->input.mouseButtonIsDown(button); }

void ofAppCoreWindow::runLoop(ofBaseApp* app) {
    beginFrames(app);
    sparkfield::platformRunFrames(
        // Events are taken in at every call (once a frame on the desktop, where the thread sleeps until a frame is
        // due; at each of the browser's animation frames in a page), the frame stepped when it is due.
        [](void* context) {
            auto& window = *static_cast<ofAppCoreWindow*>(context);
            window.pollEvents();
            if (window.millisUntilFrameDue() > 0) return window.millisUntilFrameDue();
            window.stepFrame();
            return window.millisUntilFrameDue();
        },
        this);
}

void ofAppCoreWindow::beginFrames(ofBaseApp* app) {
    core->input.deliverTo(app);
    core->loop.start(app, sparkfield::ofScriptedFrameCount());
    if (core->open) framesBeginning();
}

int ofAppCoreWindow::millisUntilFrameDue() { return core->loop.millisUntilDue(); }

void ofAppCoreWindow::stepFrame() {
    if (!core->open) {
        ofLogf(OF_ERROR, "stepFrame: the window is not open; call ofSetupWindow with it first");
        return;
    }
    if (core->loop.framesCompleted() > 0) core->loop.update();
    followMode();
    if (core->loop.drawFrame()) swapBuffers();
    const bool scriptedRunOver = core->loop.frameCompleted();
    core->input.frameShown();
    if (scriptedRunOver) ofExit(0);
}

void ofAppCoreWindow::reportOpened(int mode, int width, int height, int drawableWidth, int drawableHeight) {
    core->open = true;
    core->mode = sparkfield::ofWindowModeSwitch(mode);
    core->requestedWidth = width;
    core->requestedHeight = height;
    core->width = drawableWidth;
    core->height = drawableHeight;
}

void ofAppCoreWindow::reportGameModeUnavailable(int width, int height) {
    ofLogf(OF_ERROR, "game mode error: selected format (%dx%d:%d@%d) not available \n", width, height, 32, 60);
}

void ofAppCoreWindow::reportResized(int drawableWidth, int drawableHeight) {
    core->width = drawableWidth;
    core->height = drawableHeight;
    core->mode.windowReported();
    core->loop.resized(drawableWidth, drawableHeight);
}

void ofAppCoreWindow::reportMoved() { core->mode.windowReported(); }

void ofAppCoreWindow::reportKeyDown(int code, int key) { core->input.keyDown(code, key); }

void ofAppCoreWindow::reportKeyUp(int code, int key) { core->input.keyUp(code, key); }

void ofAppCoreWindow::reportButtonDown(int button, int x, int y) { core->input.buttonDown(button, x, y); }

void ofAppCoreWindow::reportButtonUp(int button, int x, int y) { core->input.buttonUp(button, x, y); }

void ofAppCoreWindow::reportPointerMoved(int x, int y) { core->input.pointerMoved(x, y); }

void ofAppCoreWindow::reportScrolled(int x, int y, float dx, float dy) { core->input.scrolled(x, y, dx, dy); }

void ofAppCoreWindow::reportInputLost() { core->input.letGo(); }

void ofAppCoreWindow::followMode() {
    using sparkfield::ofModeChange;
    sparkfield::ofWindowModeSwitch& mode = core->mode;
    switch (mode.takePendingChange(core->loop.framesCompleted())) {
        case ofModeChange::none:
            return;
        case ofModeChange::saveThenEnterFullScreen: {
            const ofPoint place = windowPosition();
            mode.savePlace(static_cast<int>(place.x), static_cast<int>(place.y));
            [[fallthrough]];
        }
        case ofModeChange::enterFullScreen:
            if (!fillScreen()) {
                ofLogf(OF_ERROR, "full screen: there is no screen to fill; the window stays a window");
                mode.fullScreenUnavailable();
            }
            return;
        case ofModeChange::leaveToSavedPlace: {
            const ofPoint place(static_cast<float>(mode.savedX()), static_cast<float>(mode.savedY()), 0.0f);
            leaveFullScreen(&place, core->requestedWidth, core->requestedHeight);
            return;
        }
        case ofModeChange::leaveInPlace:
            leaveFullScreen(nullptr, core->requestedWidth, core->requestedHeight);
            return;
    }
}
