#include "ofTexturedQuads.h"

#include "../render/ofGl.h"
#include "../render/ofRendererInUse.h"

void sparkfield::ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads) {
    ofVertices corners;
    corners.positions = vertices[0];
    corners.texCoords = texels[0];
    corners.count = quads * 4;
    ofRendererInUse().drawTextured(ofPrimitive::quads, corners);
}

void sparkfield::ofEndTexturing() { ofRendererInUse().flush(); }

void sparkfield::ofUnpackTightly() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if constexpr (sparkfield::ofGl.fullPixelStore) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
