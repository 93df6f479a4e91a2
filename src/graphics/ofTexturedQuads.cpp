/*
 * Turns quads into a vertex count, 3 quads making 12, and passes the caller's arrays to the
 * renderer.
 */
#include "ofTexturedQuads.h"

#include "../render/ofRendererInUse.h"

void sparkfield::ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads) {
    ofVertices corners;
    corners.positions = vertices[0];
    corners.texCoords = texels[0];
    corners.count = quads * 4;
    ofRendererInUse().drawTextured(ofPrimitive::quads, corners);
}
