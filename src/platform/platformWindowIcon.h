#pragma once
// The icon of the window whose OpenGL context is current, as X11 window managers read it (_NET_WM_ICON), for a
// window whose toolkit has no call of its own for it.

namespace sparkfield {

// Shows `width` x `height` RGBA pixels, top row first, as the current window's icon; nothing without a current
// GLX window.
void platformSetCurrentWindowIcon(const unsigned char* rgba, int width, int height);

}  // namespace sparkfield
