#pragma once
/// @file
/// What every window of the layer has, written once: its mode and the place full screen saved, the frame loop, the
/// input dispatch, the size asked for and the size it has. ofAppGlutWindow and ofAppGlfwWindow derive from it and
/// add only what their toolkit does: opening the window, reporting its events, moving, sizing and presenting it.
#include <memory>

#include "../core/ofAppBaseWindow.h"

namespace sparkfield {
class WindowCore;
}

/// \headerfile ofAppCoreWindow.h <sparkfield/sparkfield.h>
/// The core of every window of the layer, to derive a window of one's own from: the frame loop, the input rules and
/// full screen are done here; a toolkit window opens, reports and presents.
class ofAppCoreWindow : public ofAppBaseWindow {
public:
    ~ofAppCoreWindow() override;

    /// Asks the toolkit for the size; the size reported changes once the window has it.
    void resizeWindow(int width, int height) final;
    int frameCount() final;
    float measuredFrameRate() final;
    double lastFrameSeconds() final;
    /// The drawable's size in pixels, as the window last reported it.
    ofPoint windowSize() final;
    void setTargetFrameRate(float framesPerSecond) final;
    int windowMode() final;
    void setFullscreen(bool fullscreen) final;
    void toggleFullscreen() final;
    void enableAutoScreenSetup() final;
    void disableAutoScreenSetup() final;
    /// A swap interval of 1 (on) or 0 (off) where the display supports it; nothing elsewhere.
    void setVerticalSync(bool on) final;
    /// Whether a key (its key code, or OF_KEY_SHIFT, OF_KEY_CONTROL, OF_KEY_ALT) is held now.
    bool keyIsDown(int key) final;
    /// Whether a mouse button (0 left, 1 middle, 2 right, 7 and up side buttons) is held now.
    bool mouseButtonIsDown(int button) final;

    /// The frame loop, blocking until the program ends: beginFrames, then for ever: sleep until a frame is due,
    /// pollEvents, stepFrame. In a browser its animation frames take the sleep's place.
    void runLoop(ofBaseApp* app) override;
    /// The frame loop as steps, for a host that drives it (a browser's animation frames, a loop of the program's
    /// own) instead of runLoop: beginFrames once (the application's setup and first update), then stepFrame
    /// whenever millisUntilFrameDue() says 0. A step runs the update that is due (none before the first frame), then
    /// draws, presents and counts a frame; it never sleeps.
    virtual void beginFrames(ofBaseApp* app);
    /// Milliseconds until the next step is due under the target frame rate; 0 when it is due now.
    int millisUntilFrameDue();
    /// One step of the frame loop: the update that is due, then the frame drawn, presented and counted.
    void stepFrame();
    /// Takes in what the toolkit has queued (input, size changes, closing) without waiting.
    virtual void pollEvents() {}

    /// The state behind the window, defined inside the layer.
    using Core = sparkfield::WindowCore;

protected:
    ofAppCoreWindow();
    /// The state behind the window, for the toolkit window deriving from this one.
    Core& core() { return *corePart; }

private:
    std::unique_ptr<Core> corePart;
};
