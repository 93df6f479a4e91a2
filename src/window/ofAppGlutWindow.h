#pragma once
/// @file
/// The one GLUT window of the process, driven by the frame loop every window runs (see ofAppCoreWindow): each pass
/// takes in freeglut's events without waiting (glutMainLoopEvent), then steps the frame when it is due. GLUT
/// callbacks carry no object: they reach the window opened last, and a process opens one.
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
    void pollEvents() override;
    void hideCursor() override;
    void showCursor() override;
    void moveWindow(int x, int y) override;
    ofPoint windowPosition() override;
    ofPoint screenSize() override;
    void setTitle(const std::string& title) override;
    void setIcon(const unsigned char* rgba, int width, int height) override;

protected:
    bool fillScreen() override;
    void leaveFullScreen(const ofPoint* place, int width, int height) override;
    void sizeWindow(int width, int height) override;
    void swapBuffers() override;

private:
    struct Callbacks;
    std::string displayString;
};
