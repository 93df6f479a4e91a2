#pragma once
// Whether a window manager that can make windows full screen (_NET_WM_STATE_FULLSCREEN) runs on the display of the
// current GL context. freeglut asks such a manager; without one it moves the window by its own negated position,
// which leaves it off the screen's origin, so the window then has to be placed by hand.

namespace sparkfield {

bool platformWindowManagerDoesFullScreen();

}  // namespace sparkfield
