#include "ofCurrentWindow.h"

#include <string>

#include "../platform/platformSwapControl.h"
#include "../platform/platformTime.h"

namespace {

ofAppBaseWindow* currentWindow = nullptr;
ofBaseApp* runningApp = nullptr;

}  // namespace

void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode) {
    currentWindow = window;
    currentWindow->openWindow(width, height, mode);
}

ofAppBaseWindow& ofCurrentWindow() { return *currentWindow; }

ofBaseApp* ofRunningApp() { return runningApp; }
void ofSetRunningApp(ofBaseApp* app) { runningApp = app; }

int ofFrameCount() { return currentWindow->frameCount(); }
float ofMeasuredFrameRate() { return currentWindow->measuredFrameRate(); }
double ofLastFrameDuration() { return currentWindow->lastFrameSeconds(); }
void ofSetTargetFrameRate(int framesPerSecond) {
    currentWindow->setTargetFrameRate(static_cast<float>(framesPerSecond));
}
void ofPauseMillis(int milliseconds) { sparkfield::platformSleepMillis(milliseconds); }
void ofCursorHide() { currentWindow->hideCursor(); }
void ofCursorShow() { currentWindow->showCursor(); }
void ofPlaceWindow(int x, int y) { currentWindow->moveWindow(x, y); }
void ofReshapeWindow(int width, int height) { currentWindow->resizeWindow(width, height); }
int ofWindowLeft() { return static_cast<int>(currentWindow->windowPosition().x); }
int ofWindowTop() { return static_cast<int>(currentWindow->windowPosition().y); }
int ofDisplayWidth() { return static_cast<int>(currentWindow->screenSize().x); }
int ofDisplayHeight() { return static_cast<int>(currentWindow->screenSize().y); }
int ofWindowWidth() { return static_cast<int>(currentWindow->windowSize().x); }
int ofWindowHeight() { return static_cast<int>(currentWindow->windowSize().y); }
void ofAutoScreenSetupOn() { currentWindow->enableAutoScreenSetup(); }
void ofAutoScreenSetupOff() { currentWindow->disableAutoScreenSetup(); }
void ofFlipFullscreen() { currentWindow->toggleFullscreen(); }
void ofUseFullscreen(bool fullscreen) { currentWindow->setFullscreen(fullscreen); }
int ofCurrentWindowMode() { return currentWindow->windowMode(); }
void ofRetitleWindow(const char* title) { currentWindow->setTitle(std::string(title)); }
void ofSetVSync(bool on) { sparkfield::platformSetSwapInterval(on ? 1 : 0); }
