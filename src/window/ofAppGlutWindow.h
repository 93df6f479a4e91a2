#pragma once
/// @file
/// The one GLUT window of the process and its frame loop: idle callbacks pace frames to the target rate with a
/// blocking sleep and run the application's update; display callbacks apply a pending full-screen change, clear,
/// set up window-pixel drawing, run the application's draw and measure the frame rate. Each application call is
/// followed by its core event. GLUT callbacks carry no object, so the window's state is process-wide, in one record
/// of this unit; constructing a window puts it back to its defaults.
#include <string>

#include "../core/ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
    ofAppGlutWindow();
    ~ofAppGlutWindow() override = default;

    /// A GLUT display string used instead of the default RGBA, double-buffered, alpha and depth mode; only
    /// effective before openWindow.
    void setDisplayString(const std::string& displayString);

    void openWindow(int width, int height, int mode) override;
    void installCallbacks() override;
    void runLoop(ofBaseApp* app) override;
    void hideCursor() override;
    void showCursor() override;
    void moveWindow(int x, int y) override;
    void resizeWindow(int width, int height) override;
    int frameCount() override;
    float measuredFrameRate() override;
    double lastFrameSeconds() override;
    ofPoint windowPosition() override;
    ofPoint windowSize() override;
    ofPoint screenSize() override;
    void setTargetFrameRate(float framesPerSecond) override;
    void setTitle(const std::string& title) override;
    int windowMode() override;
    void setFullscreen(bool fullscreen) override;
    void toggleFullscreen() override;
    void enableAutoScreenSetup() override;
    void disableAutoScreenSetup() override;

private:
    std::string displayString;
};
