#pragma once
// The four corners of an upright rectangle in the order rectangles, images and glyphs are drawn in: from the
// top-left one, clockwise on screen.

namespace sparkfield {

inline void ofQuadCorners(float (*corners)[2], float x, float y, float width, float height) {
    corners[0][0] = x;
    corners[0][1] = y;
    corners[1][0] = x + width;
    corners[1][1] = y;
    corners[2][0] = x + width;
    corners[2][1] = y + height;
    corners[3][0] = x;
    corners[3][1] = y + height;
}

}  // namespace sparkfield
