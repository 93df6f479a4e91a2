#pragma once
/// @file
/// The one GLUT window of the process: idle callbacks pace frames to the target rate with a blocking sleep and run
/// the application's update; display callbacks draw, present and measure the frame (see ofAppCoreWindow for what
/// every window does). GLUT callbacks carry no object: they reach the window opened last, and a process opens one.
#include <string>

#include "ofAppCoreWindow.h"

/// \headerfile ofAppGlutWindow.h <sparkfield/sparkfield.h>
/// The window over freeglut, the default: ofSetupWindow(width, height, mode) opens one.
class ofAppGlutWindow : public ofAppCoreWindow {
public:
    ofAppGlutWindow() = default;
    ~ofAppGlutWindow() override = default;

    /// A GLUT display string used instead of the default RGBA, double-buffered, alpha and depth mode; only
    /// effective before openWindow.
    void setDisplayString(const std::string& displayString);

    void openWindow(int width, int height, int mode) override;
    void installCallbacks() override;
    /// GLUT's own main loop, which runs the frame loop's steps in its idle and display callbacks.
    void runLoop(ofBaseApp* app) override;
    void pollEvents() override;
    void hideCursor() override;
    void showCursor() override;
    void moveWindow(int x, int y) override;
    ofPoint windowPosition() override;
    ofPoint screenSize() override;
    void setTitle(const std::string& title) override;
    void setIcon(const unsigned char* rgba, int width, int height) override;

private:
    std::string displayString;
};
