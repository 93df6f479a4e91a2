#pragma once
/// @file
/// Ending the program from within. ofExit takes the path Escape and the window's close button take: the
/// application's exit, exitEvent, the application deleted, then the process ends with the status given. The path
/// runs once and whole: ofExit called again inside it (from exit, a listener or a destructor) only changes the status
/// the process ends with. From another thread (a watchdog), ofExit asks the frame loop's thread to take that path at
/// its next frame and returns at once. SIGTERM, SIGINT and SIGHUP take the same path once the program runs, with
/// status 128 + the signal's number, as shells report it: a call of the program's that waits (an open or a read) is
/// interrupted, failing with EINTR, so that the frame loop gets there; a second such signal ends the process at once.

/// Ends the program with `status` (0 by default; the process's exit status is status & 255) through the exit path.
void ofExit(int status = 0);
/// Whether Escape ends the program (`quits`; on by default): with status 0, after the application and the listeners
/// have seen the key.
void ofSetEscapeQuitsApp(bool quits);
/// Whether Escape ends the program.
bool ofEscapeQuitsApp();
