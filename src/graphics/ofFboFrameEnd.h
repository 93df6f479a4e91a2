#pragma once
// What the frame loop asks of offscreen targets when a frame's drawing is over.

namespace sparkfield {

// Ends every target still open (a begin without its end), so that the window shows the frame rather than the
// target receiving every later one; the first time is one OF_ERROR line.
void ofEndOpenTargets();

}  // namespace sparkfield
