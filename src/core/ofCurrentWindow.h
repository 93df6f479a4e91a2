#pragma once
/// @file
/// The process's one window and the application it runs, and the functions that reach them from anywhere. Every
/// window accessor forwards to the window set by ofSetupWindow, which must come first: called before it, an
/// accessor writes one OF_ERROR line naming itself and does nothing, or returns 0.
#include "ofAppBaseWindow.h"

class ofBaseApp;

/// The largest width or height a window may be given, in pixels.
constexpr int OF_MAX_WINDOW_SIDE = 16384;

/// Makes `window` the process's window and opens it at `width` x `height` pixels in `mode`; the runner's
/// ofSetupWindow(width, height, mode) does it with a window of its own. A side below 1 or above OF_MAX_WINDOW_SIDE is
/// logged and clamped; a mode other than OF_MODE_WINDOW, OF_MODE_FULLSCREEN and OF_MODE_GAME is logged and taken as
/// OF_MODE_WINDOW.
void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode);
/// Whether ofSetupWindow has given the process its window. Given the name of a `call` that needs it, also writes
/// the OF_ERROR line naming that call when there is none.
bool ofHasWindow(const char* call = nullptr);
/// The application ofStartApp was given (null before, or when it was given none).
ofBaseApp* ofRunningApp();

/// The frames completed since the start (0 during setup and the first frame).
int ofFrameCount();
/// The frames per second measured over the last second (0 before the first second has passed).
float ofMeasuredFrameRate();
/// Seconds between the starts of the last two frames (0 before the second frame).
double ofLastFrameDuration();
/// `framesPerSecond` the loop paces itself to, in fractions of a millisecond (60 is 60 frames a second, not the 62.5
/// of whole 16 ms periods); 0 (the default) turns pacing off: frames as fast as they come. NaN, infinities and
/// negative rates are logged and ignored.
void ofSetTargetFrameRate(float framesPerSecond);
/// Hides the mouse pointer over the window.
void ofCursorHide();
/// Shows the mouse pointer over the window again (the default).
void ofCursorShow();
/// Moves the window's top-left corner to (`x`, `y`) in screen pixels.
void ofPlaceWindow(int x, int y);
/// Asks for a new size, `width` x `height` pixels; sides out of range are logged and clamped as ofSetupWindow does.
/// ofWindowWidth and ofWindowHeight report the size the window really has, once it has it.
void ofReshapeWindow(int width, int height);
/// The window's left edge on the screen, in screen pixels.
int ofWindowLeft();
/// The window's top edge on the screen, in screen pixels.
int ofWindowTop();
/// The screen's width in pixels.
int ofDisplayWidth();
/// The screen's height in pixels.
int ofDisplayHeight();
/// The window's drawable width in pixels.
int ofWindowWidth();
/// The window's drawable height in pixels.
int ofWindowHeight();
/// Sets up window-pixel drawing before each frame's draw (the default): origin top left, y down, one unit a pixel.
void ofAutoScreenSetupOn();
/// Leaves the projection and the model-view matrix to the program's draw (ofPrepareScreen sets them up on demand).
void ofAutoScreenSetupOff();
/// Full screen if in a window, back to the window's place and size if full screen, from the next frame on.
void ofFlipFullscreen();
/// Full screen (`fullscreen` true) or a window (false), from the next frame on; nothing if already so.
void ofUseFullscreen(bool fullscreen);
/// OF_MODE_WINDOW, OF_MODE_FULLSCREEN or OF_MODE_GAME: the mode the window is in now.
int ofCurrentWindowMode();
/// Sets the title bar's text to `title` (UTF-8); a null `title` is an empty title.
void ofRetitleWindow(const char* title);
/// Shows the `width` x `height` RGBA pixels `rgba` (four bytes a pixel, the top row first) as the window's icon: in
/// the title bar, the task bar and the window switcher on the desktop, as the tab's icon in the browser; the
/// pixels are copied. Null pixels, or a side below 1 or above 1024, is one OF_ERROR line and changes nothing.
/// ofSetWindowIcon(const ofImage&) takes an image.
void ofSetWindowIcon(const unsigned char* rgba, int width, int height);
/// Asks for a swap interval of 1 (`on`) or 0 (off) where the display supports it; silently nothing elsewhere.
void ofSetVSync(bool on);
/// Whether `key` is held now: a key code as keyPressed receives it (a character byte or an OF_KEY_ code), or one of
/// the modifiers' codes (OF_KEY_SHIFT, OF_KEY_CONTROL, OF_KEY_ALT, OF_KEY_SUPER for either side, OF_KEY_RIGHT_
/// codes for the right one). A key is held from the press the application was told of to its release; what is
/// held when the window is hidden or loses the keyboard focus is let go (the releases to come may never reach it),
/// by the next time the window takes in its events.
bool ofKeyIsDown(int key);
/// Whether mouse `button` is held now (0 left, 1 middle, 2 right, 7 and up side buttons), by the same rules as
/// mousePressed and mouseReleased: none before the first frame.
bool ofMouseButtonIsDown(int button);
