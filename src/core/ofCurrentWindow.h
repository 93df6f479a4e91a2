#pragma once
/// @file
/// The process's one window and the application it runs, and the functions that reach them from anywhere. Every
/// window accessor forwards to the window set by ofSetupWindow, which must come first: called before it, an
/// accessor writes one OF_ERROR line naming itself and does nothing, or returns 0.
#include "ofAppBaseWindow.h"

class ofBaseApp;

/// The largest width or height a window may be given, in pixels.
constexpr int OF_MAX_WINDOW_SIDE = 16384;

/// Makes the window current and opens it. A side below 1 or above OF_MAX_WINDOW_SIDE is logged and clamped; a mode
/// other than OF_MODE_WINDOW, OF_MODE_FULLSCREEN and OF_MODE_GAME is logged and taken as OF_MODE_WINDOW.
void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode);
/// Whether ofSetupWindow has given the process its window. Given the name of a call that needs it, also writes the
/// OF_ERROR line naming that call when there is none.
bool ofHasWindow(const char* call = nullptr);
/// The application ofStartApp was given (null before, or when it was given none).
ofBaseApp* ofRunningApp();

int ofFrameCount();
float ofMeasuredFrameRate();
double ofLastFrameDuration();
/// Frames per second the loop paces itself to; 0 (the start) turns pacing off. NaN, infinities and negative rates
/// are logged and ignored.
void ofSetTargetFrameRate(float framesPerSecond);
void ofCursorHide();
void ofCursorShow();
void ofPlaceWindow(int x, int y);
/// Asks for a new size; sides out of range are logged and clamped as ofSetupWindow does. ofWindowWidth and
/// ofWindowHeight report the size the window really has, once it has it.
void ofReshapeWindow(int width, int height);
int ofWindowLeft();
int ofWindowTop();
int ofDisplayWidth();
int ofDisplayHeight();
int ofWindowWidth();
int ofWindowHeight();
void ofAutoScreenSetupOn();
void ofAutoScreenSetupOff();
void ofFlipFullscreen();
void ofUseFullscreen(bool fullscreen);
int ofCurrentWindowMode();
void ofRetitleWindow(const char* title);
/// Asks for a swap interval of 1 (on) or 0 (off) where the display supports it; silently nothing elsewhere.
void ofSetVSync(bool on);
/// Whether a key is held now: a key code as keyPressed receives it (a character byte or an OF_KEY_ code), or one of
/// OF_KEY_SHIFT, OF_KEY_CONTROL and OF_KEY_ALT. A key is held from the press the application was told of to its
/// release; what is held when the window is hidden or loses the keyboard focus is let go (the releases to come may
/// never reach it), on the GLUT window by the next update.
bool ofKeyIsDown(int key);
/// Whether a mouse button is held now (0 left, 1 middle, 2 right, 7 and up side buttons), by the same rules as
/// mousePressed and mouseReleased: none before the first frame.
bool ofMouseButtonIsDown(int button);
