#pragma once
/// @file
/// The process's one window and the application it runs, and the functions that reach them from anywhere. Every
/// window accessor forwards to the window set by ofSetupWindow, which must come first.
#include "ofAppBaseWindow.h"

class ofBaseApp;

/// Makes the window current and opens it.
void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode);
ofAppBaseWindow& ofCurrentWindow();
/// The application ofStartApp was given (null before, or when it was given none).
ofBaseApp* ofRunningApp();
/// Called by ofStartApp only.
void ofSetRunningApp(ofBaseApp* app);

int ofFrameCount();
float ofMeasuredFrameRate();
double ofLastFrameDuration();
/// 0 turns frame pacing off.
void ofSetTargetFrameRate(int framesPerSecond);
/// Blocks the calling thread; nothing for 0 or less.
void ofPauseMillis(int milliseconds);
void ofCursorHide();
void ofCursorShow();
void ofPlaceWindow(int x, int y);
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
