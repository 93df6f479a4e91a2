#pragma once
// The ways out. Closing the window (the window manager's close request) or its destruction by another client ends
// the process with exit(0) before the window system acts on it; exit processing then runs ofShutdownHandler, which
// calls the application's exit, raises exitEvent and deletes the application, before the global destructors.

// Registered with atexit by ofStartApp.
void ofShutdownHandler();
// The window is closing or gone: ends the process with status 0, unless it is ending already.
void ofWindowClosed();
