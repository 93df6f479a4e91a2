#pragma once
// Notices what freeglut does not report about the current GL window: that another X client destroyed it, and that
// it lost the keyboard focus. The watch uses a connection of its own, so freeglut's event stream is left untouched.

namespace sparkfield {

// Starts watching the window of the current GLX context, whose drawable is the X window itself.
void platformWatchCurrentWindow();
// The same where the context draws into a GLX window made on the given X window.
void platformWatchCurrentWindow(unsigned long xWindow);
// True once the watched window has been destroyed. From then on X errors are ignored, since every remaining
// request that names the window (freeglut's teardown among them) fails; before, only errors that say the window
// is gone are.
bool platformWatchedWindowDestroyed();
// True once after the watched window lost the keyboard focus to another window (or to none), so that keys held
// then are known released; a focus only passing through a keyboard grab (a window manager's shortcut) is no loss.
bool platformWatchedWindowLostFocus();

}  // namespace sparkfield
