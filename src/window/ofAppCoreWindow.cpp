#include "ofAppCoreWindow.h"

#include "../core/ofExit.h"
#include "../core/ofLog.h"
#include "../platform/platformFrames.h"
#include "../platform/platformSwapControl.h"
#include "../platform/platformWindowWatch.h"
#include "ofWindowCore.h"

ofAppCoreWindow::ofAppCoreWindow() : corePart(std::make_unique<sparkfield::WindowCore>()) {}

ofAppCoreWindow::~ofAppCoreWindow() = default;

void ofAppCoreWindow::resizeWindow(int width, int height) { core().resize(width, height); }

int ofAppCoreWindow::frameCount() { return core().loop.framesCompleted(); }

float ofAppCoreWindow::measuredFrameRate() { return core().loop.measuredRate(); }

double ofAppCoreWindow::lastFrameSeconds() { return core().loop.lastFrameSeconds(); }

ofPoint ofAppCoreWindow::windowSize() {
    return ofPoint(static_cast<float>(core().width), static_cast<float>(core().height), 0.0f);
}

void ofAppCoreWindow::setTargetFrameRate(float framesPerSecond) { core().loop.setTargetFrameRate(framesPerSecond); }

int ofAppCoreWindow::windowMode() { return core().mode.mode(); }

void ofAppCoreWindow::setFullscreen(bool fullscreen) { core().mode.setFullscreen(fullscreen); }

void ofAppCoreWindow::toggleFullscreen() { core().mode.toggleFullscreen(); }

void ofAppCoreWindow::enableAutoScreenSetup() { core().loop.setAutoScreenSetup(true); }

void ofAppCoreWindow::disableAutoScreenSetup() { core().loop.setAutoScreenSetup(false); }

void ofAppCoreWindow::setVerticalSync(bool on) { sparkfield::platformSetSwapInterval(on ? 1 : 0); }

bool ofAppCoreWindow::keyIsDown(int key) { return core().input.keyIsDown(key); }

bool ofAppCoreWindow::mouseButtonIsDown(int button) { return core().input.mouseButtonIsDown(button); }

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

void ofAppCoreWindow::beginFrames(ofBaseApp* app) { core().loop.start(app); }

int ofAppCoreWindow::millisUntilFrameDue() { return core().loop.millisUntilDue(); }

void ofAppCoreWindow::stepFrame() { core().step(); }

void sparkfield::WindowCore::opened(sparkfield::WindowToolkit& windowToolkit, int windowMode, int openWidth,
                                    int openHeight) {
    toolkit = &windowToolkit;
    mode = ofWindowModeSwitch(windowMode);
    requestedWidth = width = openWidth;
    requestedHeight = height = openHeight;
}

void sparkfield::WindowCore::gameModeUnavailable(int width, int height) {
    ofLogf(OF_ERROR, "game mode error: selected format (%dx%d:%d@%d) not available \n", width, height, 32, 60);
}

void sparkfield::WindowCore::resize(int newWidth, int newHeight) {
    requestedWidth = newWidth;
    requestedHeight = newHeight;
    if (toolkit) toolkit->resize(newWidth, newHeight);
}

void sparkfield::WindowCore::resized(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    mode.windowReported();
    loop.resized(newWidth, newHeight);
}

void sparkfield::WindowCore::frame() {
    followMode();
    if (loop.drawFrame()) toolkit->swapBuffers();
    loop.frameCompleted();
    input.frameShown();
}

void sparkfield::WindowCore::step() {
    if (!toolkit) {
        ofLogf(OF_ERROR, "stepFrame: the window is not open; call ofSetupWindow with it first");
        return;
    }
    if (loop.framesCompleted() > 0) update();
    frame();
}

void sparkfield::WindowCore::update() {
    if (sparkfield::platformWatchedWindowDestroyed()) ofExit(0);
    if (sparkfield::platformWatchedWindowLostFocus()) input.letGo();
    loop.update();
}

void sparkfield::WindowCore::followMode() {
    switch (mode.takePendingChange(loop.framesCompleted())) {
        case ofModeChange::none:
            return;
        case ofModeChange::saveThenEnterFullScreen: {
            const ofPoint place = toolkit->place();
            mode.savePlace(static_cast<int>(place.x), static_cast<int>(place.y));
            [[fallthrough]];
        }
        case ofModeChange::enterFullScreen:
            if (!toolkit->fillScreen()) {
                ofLogf(OF_ERROR, "full screen: there is no screen to fill; the window stays a window");
                mode.fullScreenUnavailable();
            }
            return;
        case ofModeChange::leaveToSavedPlace: {
            const ofPoint place(static_cast<float>(mode.savedX()), static_cast<float>(mode.savedY()), 0.0f);
            toolkit->leaveFullScreen(&place, requestedWidth, requestedHeight);
            return;
        }
        case ofModeChange::leaveInPlace:
            toolkit->leaveFullScreen(nullptr, requestedWidth, requestedHeight);
            return;
    }
}
