#pragma once
/// @file
/// Window coordinates to framebuffer pixels: on a screen with a content scale (a HiDPI screen under Wayland, say)
/// a window's framebuffer has more pixels than its size in window coordinates, and drawing happens in the former.
#include <cmath>

namespace sparkfield {

/// A position along one axis, in window coordinates, as the framebuffer pixel it falls in. A window of extent 0
/// maps every position to 0.
inline int ofWindowToFramebuffer(double position, int windowExtent, int framebufferExtent) {
    if (windowExtent <= 0) return 0;
    return static_cast<int>(std::floor(position * framebufferExtent / windowExtent));
}

}  // namespace sparkfield
