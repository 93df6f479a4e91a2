#pragma once
/// @file
/// Starting a program: open the window and hand it the application, which then runs until the process ends.
#include "../core/ofCurrentWindow.h"

/// Creates a GLUT window object that lives until the process ends, makes it current and opens it.
void ofSetupWindow(int width, int height, int mode);
/// Registers the shutdown handler, installs the callbacks, seeds the random generator, restarts the elapsed-time
/// clock, runs the application's setup and first update and enters the main loop, which does not return.
/// For scripted runs (a CI job, a smoke test): with SPARKFIELD_EXIT_AFTER_FRAMES=N in the environment the program
/// ends by itself with status 0, as ofExit(0) does, while drawing its N-th frame.
void ofStartApp(ofBaseApp* app);
