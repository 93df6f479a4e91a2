#pragma once
/// @file
/// Every window of the layer, written once over the toolkit it is given: the frame loop, the input rules, the mode
/// and full screen, the size asked for and the size it has. The toolkit (see ofWindowToolkit.h) only opens, reports
/// and carries out; ofAppGlutWindow and ofAppGlfwWindow are this window over freeglut and over GLFW.
#include <memory>

#include "../core/ofAppBaseWindow.h"
#include "ofWindowToolkit.h"

/// \headerfile ofAppCoreWindow.h <sparkfield/sparkfield.h>
/// A window over a toolkit: `ofAppCoreWindow window(std::make_unique<MyToolkit>());` is a window over a toolkit of
/// a program's own, which ofSetupWindow(&window, width, height, mode) opens.
class ofAppCoreWindow : public ofAppBaseWindow {
public:
    /// A window over `toolkit`, which it keeps; opened by ofSetupWindow.
    explicit ofAppCoreWindow(std::unique_ptr<ofWindowToolkit> toolkit);
    ~ofAppCoreWindow() override;

    void openWindow(int width, int height, int mode) final;
    void installCallbacks() final;
    void hideCursor() final;
    void showCursor() final;
    void moveWindow(int x, int y) final;
    /// Asks the toolkit for the size; the size reported changes once the window has it.
    void resizeWindow(int width, int height) final;
    int frameCount() final;
    float measuredFrameRate() final;
    double lastFrameSeconds() final;
    ofPoint windowPosition() final;
    /// The drawable's size in pixels, as the window last reported it.
    ofPoint windowSize() final;
    ofPoint screenSize() final;
    void setTargetFrameRate(float framesPerSecond) final;
    void setTitle(const std::string& title) final;
    void setIcon(const unsigned char* rgba, int width, int height) final;
    int windowMode() final;
    void setFullscreen(bool fullscreen) final;
    void toggleFullscreen() final;
    void enableAutoScreenSetup() final;
    void disableAutoScreenSetup() final;
    /// A swap interval of 1 (on) or 0 (off) where the display supports it; nothing elsewhere.
    void setVerticalSync(bool on) final;
    /// Whether a key (its key code, or a modifier's OF_KEY_ code) is held now.
    bool keyIsDown(int key) final;
    /// Whether a mouse button (0 left, 1 middle, 2 right, 7 and up side buttons) is held now.
    bool mouseButtonIsDown(int button) final;

    /// The frame loop, blocking until the program ends: beginFrames, then for ever: pollEvents, stepFrame when it
    /// is due, and sleep until the next step is due. In a browser its animation frames take the sleep's place.
    void runLoop(ofBaseApp* app) override;
    /// The frame loop as steps, for a host that drives it (a loop of the program's own) instead of runLoop:
    /// beginFrames once (the application's setup and first update), then pollEvents and, whenever
    /// millisUntilFrameDue() says 0, stepFrame. A step runs the update that is due (none before the first frame),
    /// then draws, presents and counts a frame; it never sleeps.
    void beginFrames(ofBaseApp* app);
    /// Takes in what the toolkit has queued (input, size changes, closing) without waiting.
    void pollEvents();
    /// Milliseconds until the next step is due under the target frame rate; 0 when it is due now.
    int millisUntilFrameDue();
    /// One step of the frame loop: the update that is due, then the frame drawn, presented and counted.
    void stepFrame();

protected:
    /// The toolkit the window was given.
    ofWindowToolkit& toolkit() { return *windowToolkit; }

private:
    friend class ofWindowReports;
    struct Core;
    void followMode();

    std::unique_ptr<Core> core;
    std::unique_ptr<ofWindowToolkit> windowToolkit;
    ofWindowReports reports{*this};
};
