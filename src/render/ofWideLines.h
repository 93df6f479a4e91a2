#pragma once
// Lines wider than a pixel as triangles, where the GL draws every line one pixel wide (WebGL): the quads a desktop
// OpenGL fills for them. A segment that runs more across than down is widened up and down by the width, the others
// left and right; each segment on its own, without joins.

#include <vector>

#include "ofRenderer.h"

namespace sparkfield {

// Into `triangles` (x and y, six vertices a segment; kept between calls) the lines `vertices` make, `width` wide;
// false, and nothing, for what is no lines, a width of 1 or less, fewer than two vertices, vertices by index, or
// vertices with colours or texture coordinates of their own.
bool ofWideLineTriangles(ofPrimitive primitive, const ofVertices& vertices, float width, std::vector<float>& triangles);

}  // namespace sparkfield
