#pragma once
// The runner's process-wide functions: set up the one window, hand it the application, and reach the window
// from anywhere. Every accessor forwards to the current window set by ofSetupWindow, which must come first.
#include "runner/ofAppBaseWindow.h"

class ofBaseApp;

void ofSetupWindow(ofAppBaseWindow* window, int width, int height, int mode);
// Creates a GLUT window object that lives until the process ends.
void ofSetupWindow(int width, int height, int mode);
// Registers the shutdown handler, installs the callbacks, seeds the random generator, restarts the elapsed-time
// clock, runs the application's setup and first update and enters the main loop, which does not return.
void ofStartApp(ofBaseApp* app);
ofBaseApp* ofRunningApp();

int ofFrameCount();
float ofMeasuredFrameRate();
double ofLastFrameDuration();
// 0 turns frame pacing off.
void ofSetTargetFrameRate(int framesPerSecond);
// Blocks the calling thread; nothing for 0 or less.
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
// Asks for a swap interval of 1 (on) or 0 (off) where the display supports it; silently nothing elsewhere.
void ofSetVSync(bool on);
