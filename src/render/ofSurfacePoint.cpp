/*
 * Carries a point through model-view, projection, perspective divide and viewport, reading both
 * matrices column after column.
 */
#include "ofSurfacePoint.h"

#include <cmath>

bool sparkfield::ofSurfacePointOf(const ofMatrix4x4& projection, const ofMatrix4x4& modelView, const int viewport[4],
                                  float x, float y, float& surfaceX, float& surfaceY) {
    const float* mv = modelView.m;
    const float* p = projection.m;
    double eye[4], clip[4];
    // The column mv[8 + row] drops out because z is 0.
    for (int row = 0; row < 4; ++row)
        eye[row] = static_cast<double>(mv[row]) * x + static_cast<double>(mv[4 + row]) * y + mv[12 + row];
    for (int row = 0; row < 4; ++row)
        clip[row] = p[row] * eye[0] + p[4 + row] * eye[1] + p[8 + row] * eye[2] + p[12 + row] * eye[3];
    // Keeps w above 0 for the divisions below; x and y outside the viewport still pass.
    if (clip[3] <= 0.0 || std::fabs(clip[2]) > clip[3]) return false;
    // In a viewport at 0, 640 wide, 0.5 after the divide lands on 480.
    surfaceX = static_cast<float>(viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2]);
    surfaceY = static_cast<float>(viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3]);
    return true;
}
