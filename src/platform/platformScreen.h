#pragma once
// The screen and its window manager, as they are now. Without a window manager a window goes where the program
// puts it and fills the screen only by being moved and sized to it; with one that can make windows full screen
// (_NET_WM_STATE_FULLSCREEN), the window toolkit asks the manager.

namespace sparkfield {

// Whether a window manager runs on the default display ($DISPLAY); asked before a window exists, on a connection
// of its own.
bool platformWindowManagerRuns();
// Whether a window manager that can make windows full screen runs on the display of the current GL context.
bool platformWindowManagerDoesFullScreen();
// The size of the current GL context's screen now, after any change of its size (RandR); false without a context.
bool platformScreenSize(int& width, int& height);

}  // namespace sparkfield
