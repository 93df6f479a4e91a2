#pragma once
/// @file
/// The window interface the runner drives. Every operation has a do-nothing default, so the base class alone is a
/// window that does nothing (tests use that to report a chosen size). Programs call the free functions of
/// ofCurrentWindow.h, which forward here; a window over a toolkit of one's own is an ofAppCoreWindow given an
/// ofWindowToolkit.
#include <string>

#include "ofPoint.h"

class ofBaseApp;

/// A window with a frame and a title bar, at the size asked for.
constexpr int OF_MODE_WINDOW = 0;
/// The window fills the screen (without changing the screen's resolution); F toggles back.
constexpr int OF_MODE_FULLSCREEN = 1;
/// The screen's resolution changed to the window's size (GLUT's game mode), where the display allows it.
constexpr int OF_MODE_GAME = 2;

/// \headerfile ofAppBaseWindow.h <sparkfield/sparkfield.h>
/// A window as the runner sees it: opened once, given its callbacks, then asked to run the frame loop until the
/// program ends. Sizes and positions are in window pixels, the origin at the top left, y down.
class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;
    /// Opens the window at `width` x `height` pixels in `mode` (OF_MODE_WINDOW, OF_MODE_FULLSCREEN or
    /// OF_MODE_GAME) and makes its OpenGL context current. Called once, by ofSetupWindow.
    virtual void openWindow(int width, int height, int mode);
    /// Connects the toolkit's input and window events to the dispatch. Called once, by ofSetupWindow.
    virtual void installCallbacks();
    /// Runs the frame loop for `app` (setup, then update and draw each frame) until the program ends; does not
    /// return.
    virtual void runLoop(ofBaseApp* app);
    /// Hides the mouse pointer while it is over the window.
    virtual void hideCursor();
    /// Shows the mouse pointer again (the default).
    virtual void showCursor();
    /// Moves the window's top-left corner to (`x`, `y`) in screen pixels.
    virtual void moveWindow(int x, int y);
    /// Asks for a window of `width` x `height` pixels; the window keeps that size when it leaves full screen.
    virtual void resizeWindow(int width, int height);
    /// The frames completed since the start (0 during the first frame).
    virtual int frameCount();
    /// The frames per second measured over the last second (0 before the first second).
    virtual float measuredFrameRate();
    /// Seconds from the start of the last frame to the start of this one (0 before the second frame).
    virtual double lastFrameSeconds();
    /// The window's top-left corner on the screen, in screen pixels.
    virtual ofPoint windowPosition();
    /// The window's drawable size in pixels (x the width, y the height).
    virtual ofPoint windowSize();
    /// The screen's size in pixels (x the width, y the height).
    virtual ofPoint screenSize();
    /// Paces the frames at `framesPerSecond` (0 or less: as fast as they come, the default).
    virtual void setTargetFrameRate(float framesPerSecond);
    /// Sets the title bar's text (UTF-8).
    virtual void setTitle(const std::string& title);
    /// Shows the `width` x `height` RGBA pixels `rgba` (top row first) as the window's icon, where the window
    /// system shows one; the pixels are copied. Called with checked arguments, by ofSetWindowIcon.
    virtual void setIcon(const unsigned char* rgba, int width, int height);
    /// OF_MODE_WINDOW, OF_MODE_FULLSCREEN or OF_MODE_GAME: the mode the window is in now.
    virtual int windowMode();
    /// Full screen (true) or a window (false), from the next frame on.
    virtual void setFullscreen(bool fullscreen);
    /// Full screen if in a window, a window if full screen, from the next frame on.
    virtual void toggleFullscreen();
    /// Sets up window-pixel drawing before each frame's draw (the default): origin top left, y down.
    virtual void enableAutoScreenSetup();
    /// Leaves the projection and the model-view matrix to the program's draw.
    virtual void disableAutoScreenSetup();
    /// Asks for buffer swaps to wait for the display's refresh (`on`) or not; nothing where the display cannot.
    virtual void setVerticalSync(bool on);
    /// Whether `key` (a key code as keyPressed receives it, or a modifier's OF_KEY_ code) is held.
    virtual bool keyIsDown(int key);
    /// Whether mouse `button` (0 left, 1 middle, 2 right, 7 and up side buttons) is held.
    virtual bool mouseButtonIsDown(int button);
};
