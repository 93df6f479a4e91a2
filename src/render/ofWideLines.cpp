/*
 * Builds two triangles for each segment from its ends, both shifted half the width along one axis,
 * so a slanted line measures thinner than `width` square to its run.
 */
#include "ofWideLines.h"

#include <cmath>

bool sparkfield::ofWideLineTriangles(ofPrimitive primitive, const ofVertices& vertices, float width,
                                     std::vector<float>& triangles) {
    const bool lines =
        primitive == ofPrimitive::lines || primitive == ofPrimitive::lineStrip || primitive == ofPrimitive::lineLoop;
    const int count = vertices.count;
    // A refusal leaves `triangles` with its earlier contents, so callers must look at the result.
    if (!lines || width <= 1.0f || count < 2 || vertices.indices || vertices.colours || vertices.texCoords)
        return false;
    // The stride is in bytes, 0 meaning packed points: 20 bytes step 5 floats.
    const int floatsPerPoint =
        vertices.stride ? vertices.stride / static_cast<int>(sizeof(float)) : vertices.dimensions;
    // The wrap closes a loop: of 4 points, the last segment joins 3 to 4 % 4 = 0.
    const auto point = [&](int k) { return vertices.positions + (k % count) * floatsPerPoint; };
    // Five points make 2 separate lines (the odd one dropped), 4 strip segments or 5 loop
    // segments.
    const int segments = primitive == ofPrimitive::lines       ? count / 2
                         : primitive == ofPrimitive::lineStrip ? count - 1
                                                               : count;
    const int firstOfNext = primitive == ofPrimitive::lines ? 2 : 1;
    const float half = width * 0.5f;
    triangles.clear();
    for (int segment = 0; segment < segments; ++segment) {
        const float* a = point(segment * firstOfNext);
        const float* b = point(segment * firstOfNext + 1);
        const bool across = std::fabs(b[0] - a[0]) >= std::fabs(b[1] - a[1]);
        const float ox = across ? 0.0f : half, oy = across ? half : 0.0f;
        const float corners[12] = {a[0] - ox, a[1] - oy, b[0] - ox, b[1] - oy, b[0] + ox, b[1] + oy,
                                   a[0] - ox, a[1] - oy, b[0] + ox, b[1] + oy, a[0] + ox, a[1] + oy};
        triangles.insert(triangles.end(), corners, corners + 12);
    }
    return true;
}
