#pragma once
// Runs a program's frames for ever: `tick` is called again and again and answers how many milliseconds may pass
// before it wants to be called next. On the desktop the thread sleeps that long between calls; in the browser the
// calls come from the browser's animation frames (the page must stay responsive, so nothing may block), as soon
// as one is due. Does not return.

namespace sparkfield {

using FrameTick = int (*)(void* context);

[[noreturn]] void platformRunFrames(FrameTick tick, void* context);

}  // namespace sparkfield
