#pragma once
// Vertical sync for the current GLX context: GLX_EXT_swap_control, else GLX_MESA_swap_control, else
// GLX_SGI_swap_control (which can only turn it on), each used only when the display really supports it.
// Silently nothing where none is supported; an X error from the request never ends the process.

namespace sparkfield {

void platformSetSwapInterval(int interval);

}  // namespace sparkfield
