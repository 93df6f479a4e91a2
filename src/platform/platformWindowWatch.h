#pragma once
// Notices that another X client destroyed the current GL window, which freeglut does not report. The watch uses
// a connection of its own, so freeglut's event stream is left untouched.

namespace sparkfield {

// Starts watching the window of the current GLX context, whose drawable is the X window itself.
void platformWatchCurrentWindow();
// The same where the context draws into a GLX window made on the given X window.
void platformWatchCurrentWindow(unsigned long xWindow);
// True once the watched window has been destroyed. From then on X errors are ignored, since every remaining
// request that names the window (freeglut's teardown among them) fails; before, only errors that say the window
// is gone are.
bool platformWatchedWindowDestroyed();

}  // namespace sparkfield
