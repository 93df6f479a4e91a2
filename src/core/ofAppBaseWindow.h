#pragma once
/// @file
/// The window interface the runner drives. Every operation has a do-nothing default, so the base class alone is a
/// window that does nothing (tests use that to report a chosen size).
#include <string>

#include "ofPoint.h"

class ofBaseApp;

constexpr int OF_MODE_WINDOW = 0;
constexpr int OF_MODE_FULLSCREEN = 1;
constexpr int OF_MODE_GAME = 2;

class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;
    virtual void openWindow(int /*width*/, int /*height*/, int /*mode*/) {}
    virtual void installCallbacks() {}
    virtual void runLoop(ofBaseApp* /*app*/) {}
    virtual void hideCursor() {}
    virtual void showCursor() {}
    virtual void moveWindow(int /*x*/, int /*y*/) {}
    virtual void resizeWindow(int /*width*/, int /*height*/) {}
    virtual int frameCount() { return 0; }
    virtual float measuredFrameRate() { return 0.0f; }
    virtual double lastFrameSeconds() { return 0.0; }
    virtual ofPoint windowPosition() { return ofPoint(); }
    virtual ofPoint windowSize() { return ofPoint(); }
    virtual ofPoint screenSize() { return ofPoint(); }
    virtual void setTargetFrameRate(float /*framesPerSecond*/) {}
    virtual void setTitle(const std::string& /*title*/) {}
    virtual int windowMode() { return 0; }
    virtual void setFullscreen(bool /*fullscreen*/) {}
    virtual void toggleFullscreen() {}
    virtual void enableAutoScreenSetup() {}
    virtual void disableAutoScreenSetup() {}
    virtual void setVerticalSync(bool /*on*/) {}
    virtual bool keyIsDown(int /*key*/) { return false; }
    virtual bool mouseButtonIsDown(int /*button*/) { return false; }
};
