#pragma once
/// @file
/// Starting a program: open the window and hand it the application, which then runs until the process ends.
#include <memory>

#include "../core/ofBaseApp.h"
#include "../core/ofCurrentWindow.h"

/// Creates a window object that lives until the process ends (the GLUT window, or the GLFW window in a layer built
/// without the GLUT window), makes it current and opens it.
void ofSetupWindow(int width, int height, int mode);
/// Runs the application in the current window: registers the shutdown handler, installs the callbacks, seeds the
/// random generator, restarts the elapsed-time clock, runs the application's setup and first update and enters the
/// main loop, which does not return; the program ends through ofExit, Escape, the window's close button or an end
/// signal (see ofExit.h).
///
/// The runner takes the application: it deletes it with `delete` once its exit has run, so it must be an object
/// made with `new` and nobody else's (the std::unique_ptr overload says so in its type). A null application runs
/// the core events alone. Without a window (no ofSetupWindow before), or handed an application on the stack (a local
/// variable, which `delete` cannot take), the program ends with one OF_FATAL_ERROR line and status 1. A second call
/// while the program runs is refused with one OF_ERROR line; the application it was handed is deleted (unless it is
/// the one running, or on the stack) and nothing else changes.
///
/// For scripted runs (a CI job, a smoke test): with SPARKFIELD_EXIT_AFTER_FRAMES=N in the environment the program
/// ends by itself with status 0, as ofExit(0) does, once its N-th frame has been shown.
void ofStartApp(ofBaseApp* app);
/// The same as ofStartApp(`app`.release()), for an application held by a std::unique_ptr.
template <class App>
void ofStartApp(std::unique_ptr<App> app) {
    ofStartApp(static_cast<ofBaseApp*>(app.release()));
}
