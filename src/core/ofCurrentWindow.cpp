#include "ofCurrentWindow.h"

#include <string>

#include "ofLog.h"
#include "ofRunnerAccess.h"

namespace {

// Null until ofSetupWindow stores a window, and never null again, since that function refuses a
// null one. Nothing here deletes the object, so it must outlive every accessor call.
ofAppBaseWindow* currentWindow = nullptr;
ofBaseApp* runningApp = nullptr;

// The current window, or (after one error line naming the call) a window that does nothing and reports zeros.
ofAppBaseWindow& windowFor(const char* call) {
    // Static, so the returned reference stays valid after the call; it has no state, so all
    // callers can share it.
    static ofAppBaseWindow none;
    return ofHasWindow(call) ? *currentWindow : none;
}

// A side of a window: from 1 to the largest a window may have, reported when it is not.
int clampedSide(const char* call, const char* side, int pixels) {
    if (pixels >= 1 && pixels <= OF_MAX_WINDOW_SIDE) return pixels;
    // For example, 0 or -5 becomes 1 and 20000 becomes 16384.
    const int clamped = pixels < 1 ? 1 : OF_MAX_WINDOW_SIDE;
    ofLogf(OF_ERROR, "%s: a %s of %d pixels is out of range; %d is used", call, side, pixels, clamped);
    return clamped;
}

}  // namespace

void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode) {
    if (!window) {
        ofLogf(OF_ERROR, "ofSetupWindow: no window given; nothing is opened");
        return;
    }
    if (mode != OF_MODE_WINDOW && mode != OF_MODE_FULLSCREEN && mode != OF_MODE_GAME) {
        ofLogf(OF_ERROR, "ofSetupWindow: %d is no window mode; the window opens in window mode", mode);
        mode = OF_MODE_WINDOW;
    }
    width = clampedSide("ofSetupWindow", "width", width);
    height = clampedSide("ofSetupWindow", "height", height);
    // Stored before opening, so that accessors called while the window opens already reach it.
    currentWindow = window;
    currentWindow->openWindow(width, height, mode);
}

bool ofHasWindow(const char* call) {
    if (currentWindow) return true;
    // A null name makes this a silent query.
    if (call) ofLogf(OF_ERROR, "%s: there is no window yet; call ofSetupWindow first", call);
    return false;
}
ofAppBaseWindow& sparkfield::ofCurrentWindow() { return windowFor("ofCurrentWindow"); }

ofBaseApp* ofRunningApp() { return runningApp; }
void sparkfield::ofSetRunningApp(ofBaseApp* app) { runningApp = app; }

int ofFrameCount() { return windowFor("ofFrameCount").frameCount(); }
float ofMeasuredFrameRate() { return windowFor("ofMeasuredFrameRate").measuredFrameRate(); }
double ofLastFrameDuration() { return windowFor("ofLastFrameDuration").lastFrameSeconds(); }
void ofSetTargetFrameRate(float framesPerSecond) {
    windowFor("ofSetTargetFrameRate").setTargetFrameRate(framesPerSecond);
}
void ofCursorHide() { windowFor("ofCursorHide").hideCursor(); }
void ofCursorShow() { windowFor("ofCursorShow").showCursor(); }
void ofPlaceWindow(int x, int y) { windowFor("ofPlaceWindow").moveWindow(x, y); }
void ofReshapeWindow(int width, int height) {
    // Looked up before the sides are checked, so a missing window is logged ahead of any range
    // error.
    ofAppBaseWindow& window = windowFor("ofReshapeWindow");
    width = clampedSide("ofReshapeWindow", "width", width);
    height = clampedSide("ofReshapeWindow", "height", height);
    window.resizeWindow(width, height);
}
// The cast drops any fraction towards zero, here and in the five accessors below.
int ofWindowLeft() { return static_cast<int>(windowFor("ofWindowLeft").windowPosition().x); }
int ofWindowTop() { return static_cast<int>(windowFor("ofWindowTop").windowPosition().y); }
int ofDisplayWidth() { return static_cast<int>(windowFor("ofDisplayWidth").screenSize().x); }
int ofDisplayHeight() { return static_cast<int>(windowFor("ofDisplayHeight").screenSize().y); }
int ofWindowWidth() { return static_cast<int>(windowFor("ofWindowWidth").windowSize().x); }
int ofWindowHeight() { return static_cast<int>(windowFor("ofWindowHeight").windowSize().y); }
void ofAutoScreenSetupOn() { windowFor("ofAutoScreenSetupOn").enableAutoScreenSetup(); }
void ofAutoScreenSetupOff() { windowFor("ofAutoScreenSetupOff").disableAutoScreenSetup(); }
void ofFlipFullscreen() { windowFor("ofFlipFullscreen").toggleFullscreen(); }
void ofUseFullscreen(bool fullscreen) { windowFor("ofUseFullscreen").setFullscreen(fullscreen); }
// Without a window this gives 0, the same as OF_MODE_WINDOW; ofHasWindow tells the two apart.
int ofCurrentWindowMode() { return windowFor("ofCurrentWindowMode").windowMode(); }
void ofSetWindowIcon(const unsigned char* rgba, int width, int height) {
    constexpr int largestSide = 1024;
    if (!rgba) {
        ofLogf(OF_ERROR, "ofSetWindowIcon: no pixels given; the icon stays as it was");
        return;
    }
    // Refused rather than clamped, because the pixel rows are laid out for the given width: 1024 x
    // 1024 passes, 1025 x 16 does not.
    if (width < 1 || height < 1 || width > largestSide || height > largestSide) {
        ofLogf(OF_ERROR, "ofSetWindowIcon: %d x %d is no icon size (each side 1 to %d); the icon stays as it was",
               width, height, largestSide);
        return;
    }
    windowFor("ofSetWindowIcon").setIcon(rgba, width, height);
}

// Constructing a std::string from a null pointer is undefined, so null is replaced first.
void ofRetitleWindow(const char* title) { windowFor("ofRetitleWindow").setTitle(std::string(title ? title : "")); }
void ofSetVSync(bool on) { windowFor("ofSetVSync").setVerticalSync(on); }
bool ofKeyIsDown(int key) { return windowFor("ofKeyIsDown").keyIsDown(key); }
bool ofMouseButtonIsDown(int button) { return windowFor("ofMouseButtonIsDown").mouseButtonIsDown(button); }
