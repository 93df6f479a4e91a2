#pragma once
// The surface drawing goes to (the window, or an offscreen target between its begin() and end()), its size, and the
// window-pixel projection for it.

namespace sparkfield {

// Both matrices for a surface `width` x `height` pixels (a height below 1 taken as 1): vertex (x, y, 0) lands on
// column x, row y from the top-left corner. Leaves the model-view matrix current.
void ofSetUpPixelDrawing(int width, int height);

// The size of the surface drawing goes to now: the window's, or the offscreen target's.
int ofSurfaceWidth();
int ofSurfaceHeight();
// Whether drawing goes to an offscreen target now, rather than the window.
bool ofDrawingIntoTarget();
// Drawing goes to a surface `width` x `height` pixels from now on; 0 x 0: the window again.
void ofSetSurfaceSize(int width, int height);

}  // namespace sparkfield
