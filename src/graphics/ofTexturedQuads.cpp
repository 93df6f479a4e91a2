#include "ofTexturedQuads.h"

#include "ofGl.h"

namespace {

// Whether a textured draw left texturing on. Kept here rather than asked of OpenGL, which the browser's emulation
// of the fixed pipeline does not answer for textures.
bool texturingLeftOn = false;

}  // namespace

void sparkfield::ofBeginTexturing() {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Costs nothing when texturing is on already.
    glEnable(GL_TEXTURE_2D);
    texturingLeftOn = true;
}

void sparkfield::ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads) {
    ofBeginTexturing();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(GL_QUADS, 0, quads * 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void sparkfield::ofEndTexturing() {
    if (!texturingLeftOn) return;
    glDisable(GL_TEXTURE_2D);
    texturingLeftOn = false;
}

void sparkfield::ofUnpackTightly() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if constexpr (sparkfield::ofGl.fullPixelStore) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
