/*
 * Joins a window toolkit to the frame loop, the input rules and the mode switch. Requests go down:
 * the window's methods call the toolkit at once, or leave a wish in the Core that a later frame
 * acts on. News comes back through ofWindowReports, which the toolkit is handed in openWindow and
 * which writes into the same Core. The order is openWindow, installCallbacks, beginFrames, then
 * pollEvents and stepFrame in turn, so that each frame works with the size, mode and context state
 * last reported.
 */
#include "ofAppCoreWindow.h"

#include <sparkfield/windows.h>

#include "../core/ofExit.h"
#include "../core/ofLog.h"
#include "../platform/platformFrames.h"
#include "../render/ofRendererInUse.h"
#if SPARKFIELD_VIDEO
#include "../video/ofRecordingAsked.h"
#endif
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
    // Whether the window's OpenGL context is away (taken by the browser), frames waiting for it.
    bool contextAway = false;
    // The size asked for, which the window keeps to when it leaves full screen, as sizeWindow counts it.
    int requestedWidth = 0;
    int requestedHeight = 0;
    // The drawable's size in pixels, as last reported.
    int width = 0;
    int height = 0;
};

ofAppCoreWindow::ofAppCoreWindow(std::unique_ptr<ofWindowToolkit> toolkit)
    : core(std::make_unique<Core>()), windowToolkit(std::move(toolkit)) {}

ofAppCoreWindow::~ofAppCoreWindow() = default;

void ofAppCoreWindow::openWindow(int width, int height, int mode) { windowToolkit->open(width, height, mode, reports); }

void ofAppCoreWindow::installCallbacks() { windowToolkit->installCallbacks(); }

void ofAppCoreWindow::hideCursor() { windowToolkit->showCursor(false); }

void ofAppCoreWindow::showCursor() { windowToolkit->showCursor(true); }

void ofAppCoreWindow::moveWindow(int x, int y) { windowToolkit->moveTo(x, y); }

// The size is remembered as well as asked for: after resizeWindow(800, 600), leaving full screen
// hands 800 by 600 to the toolkit. The core's width and height are left alone, since resized
// brings them once the window has changed.
void ofAppCoreWindow::resizeWindow(int width, int height) {
    core->requestedWidth = width;
    core->requestedHeight = height;
    if (core->open) windowToolkit->sizeWindow(width, height);
}

int ofAppCoreWindow::frameCount() { return core->loop.framesCompleted(); }

float ofAppCoreWindow::measuredFrameRate() { return core->loop.measuredRate(); }

double ofAppCoreWindow::lastFrameSeconds() { return core->loop.lastFrameSeconds(); }

ofPoint ofAppCoreWindow::windowPosition() { return windowToolkit->place(); }

ofPoint ofAppCoreWindow::windowSize() {
    return ofPoint(static_cast<float>(core->width), static_cast<float>(core->height), 0.0f);
}

ofPoint ofAppCoreWindow::screenSize() { return windowToolkit->screenSize(); }

void ofAppCoreWindow::setTargetFrameRate(float framesPerSecond) { core->loop.setTargetFrameRate(framesPerSecond); }

void ofAppCoreWindow::setTitle(const std::string& title) { windowToolkit->setTitle(title); }

void ofAppCoreWindow::setIcon(const unsigned char* rgba, int width, int height) {
    windowToolkit->setIcon(rgba, width, height);
}

int ofAppCoreWindow::windowMode() { return core->mode.mode(); }

void ofAppCoreWindow::setFullscreen(bool fullscreen) { core->mode.setFullscreen(fullscreen); }

void ofAppCoreWindow::toggleFullscreen() { core->mode.toggleFullscreen(); }

void ofAppCoreWindow::enableAutoScreenSetup() { core->loop.setAutoScreenSetup(true); }

void ofAppCoreWindow::disableAutoScreenSetup() { core->loop.setAutoScreenSetup(false); }

void ofAppCoreWindow::setVerticalSync(bool on) { windowToolkit->setSwapInterval(on ? 1 : 0); }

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
#if SPARKFIELD_VIDEO
    sparkfield::ofRecordIfAsked();
#endif
}

void ofAppCoreWindow::pollEvents() { windowToolkit->poll(); }

int ofAppCoreWindow::millisUntilFrameDue() { return core->loop.millisUntilDue(); }

void ofAppCoreWindow::stepFrame() {
    if (!core->open) {
        ofLogf(OF_ERROR, "stepFrame: the window is not open; call ofSetupWindow with it first");
        return;
    }
    // With the context away nothing is updated, drawn or counted; pollEvents does not look at this
    // flag, so contextRestored can still arrive.
    if (core->contextAway) return;
    // The first update has run in beginFrames, so the first frame only draws.
    if (core->loop.framesCompleted() > 0) core->loop.update();
    // After the update and before drawing, so that a switch the update asks for can take effect in
    // this same frame.
    followMode();
    if (core->loop.drawFrame()) windowToolkit->swapBuffers();
    // Kept until the input rules have heard of the frame, since ofExit ends the program.
    const bool scriptedRunOver = core->loop.frameCompleted();
    core->input.frameShown();
    if (scriptedRunOver) ofExit(0);
}

void ofWindowReports::opened(int mode, int width, int height, int drawableWidth, int drawableHeight) {
    ofAppCoreWindow::Core& core = *window.core;
    core.open = true;
    // The mode is the one the toolkit ended up with: the GLUT toolkit reports a plain window when
    // game mode cannot be entered.
    core.mode = sparkfield::ofWindowModeSwitch(mode);
    // With a content scale of 2, a GLFW window of 800 by 600 can have a drawable of 1600 by 1200:
    // sizeWindow and leaveFullScreen take the first pair, windowSize gives the second.
    core.requestedWidth = width;
    core.requestedHeight = height;
    core.width = drawableWidth;
    core.height = drawableHeight;
}

void ofWindowReports::gameModeUnavailable(int width, int height) {
    ofLogf(OF_ERROR, "game mode error: selected format (%dx%d:%d@%d) not available \n", width, height, 32, 60);
}

void ofWindowReports::resized(int drawableWidth, int drawableHeight) {
    ofAppCoreWindow::Core& core = *window.core;
    // Stored before the loop is told, so that code it calls finds the new size in windowSize.
    core.width = drawableWidth;
    core.height = drawableHeight;
    core.mode.windowReported();
    core.loop.resized(drawableWidth, drawableHeight);
}

void ofWindowReports::moved() { window.core->mode.windowReported(); }

void ofWindowReports::fullScreenChanged(bool fullScreen) { window.core->mode.windowSystemChanged(fullScreen); }

void ofWindowReports::keyDown(int code, int key) { window.core->input.keyDown(code, key); }

void ofWindowReports::keyUp(int code, int key) { window.core->input.keyUp(code, key); }

void ofWindowReports::buttonDown(int button, int x, int y) { window.core->input.buttonDown(button, x, y); }

void ofWindowReports::buttonUp(int button, int x, int y) { window.core->input.buttonUp(button, x, y); }

void ofWindowReports::pointerMoved(int x, int y) { window.core->input.pointerMoved(x, y); }

void ofWindowReports::scrolled(int x, int y, float dx, float dy) { window.core->input.scrolled(x, y, dx, dy); }

void ofWindowReports::inputLost() { window.core->input.letGo(); }

void ofWindowReports::contextLost() { window.core->contextAway = true; }

void ofWindowReports::contextRestored() {
    // The renderer is restored while contextAway still holds frames back; clearing the flag lets
    // the next stepFrame draw.
    sparkfield::ofRestoreRendererContext();
    window.core->contextAway = false;
}

void ofWindowReports::closed() { ofExit(0); }

// Carries out at most one mode change a step. setFullscreen and toggleFullscreen only tell the
// mode switch, so the toolkit changes the window here, between update and drawing, rather than
// inside the application's call.
void ofAppCoreWindow::followMode() {
    using sparkfield::ofModeChange;
    sparkfield::ofWindowModeSwitch& mode = core->mode;
    switch (mode.takePendingChange(core->loop.framesCompleted())) {
        case ofModeChange::none:
            return;
        case ofModeChange::saveThenEnterFullScreen: {
            // Read before fillScreen moves the window, or the place to come back to would be the
            // screen's corner.
            const ofPoint place = windowToolkit->place();
            mode.savePlace(static_cast<int>(place.x), static_cast<int>(place.y));
            [[fallthrough]];
        }
        case ofModeChange::enterFullScreen:
            if (!windowToolkit->fillScreen()) {
                ofLogf(OF_ERROR, "full screen: there is no screen to fill; the window stays a window");
                // The GLFW toolkit refuses when it finds no primary monitor or video mode. The
                // mode switch has to be told, as a window that did not change sends no report.
                mode.fullScreenUnavailable();
            }
            return;
        case ofModeChange::leaveToSavedPlace: {
            const ofPoint place(static_cast<float>(mode.savedX()), static_cast<float>(mode.savedY()), 0.0f);
            // The place is a local, so a toolkit has to use the pointer within the call.
            windowToolkit->leaveFullScreen(&place, core->requestedWidth, core->requestedHeight);
            return;
        }
        case ofModeChange::leaveInPlace:
            // Without a place only the size is put back, and the toolkit is given no position to
            // move to.
            windowToolkit->leaveFullScreen(nullptr, core->requestedWidth, core->requestedHeight);
            return;
    }
}
