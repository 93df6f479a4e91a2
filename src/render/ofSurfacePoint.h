#pragma once
// Where a point drawn under a projection and a model-view lands on the surface, as OpenGL's raster position finds it.

#include "../utils/ofMatrix4x4.h"

namespace sparkfield {

// Where the point (`x`, `y`, 0) lands on the surface under `projection` and `modelView`, in pixels from the bottom-left
// corner of the surface the `viewport` (x, y, width, height) lies in, worked out in doubles; false where it lies
// behind the eye or outside the depth range.
bool ofSurfacePointOf(const ofMatrix4x4& projection, const ofMatrix4x4& modelView, const int viewport[4], float x,
                      float y, float& surfaceX, float& surfaceY);

}  // namespace sparkfield
