#pragma once
// The one way a running program ends, in order, on the thread that runs its frame loop: the application's exit,
// exitEvent, the application deleted, then the C runtime's exit with the status asked for. Whatever is called inside
// that path (ofExit again, a close of the window) does not start it a second time. Requests from elsewhere (another
// thread's ofExit, SIGTERM, SIGINT, SIGHUP) are taken at the next frame boundary.

namespace sparkfield {

// Called by ofStartApp on the loop's thread: the shutdown handler joins the C runtime's exit list (for programs that
// call exit themselves), the end signals are caught, and ofExit from other threads becomes a request.
void ofStartExitPath();
// The frame loop's check at each frame boundary: ends the program if another thread or a signal asked for it.
void ofEndIfAsked();
// Runs the exit path's first steps, the application's exit, exitEvent and the deletion, once; later calls do
// nothing.
void ofShutdownHandler();
// Adds `step` to what the exit path does first, before the application's exit: what runs beside the application
// (the sound stream) stops there, so that nothing reaches the application once it is gone. Steps run in the order
// they were added; a step added again is not added twice.
void ofAddFirstExitStep(void (*step)());

}  // namespace sparkfield
