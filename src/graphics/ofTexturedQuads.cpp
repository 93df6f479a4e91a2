#include "ofTexturedQuads.h"

#include <GL/gl.h>

void sparkfield::ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (!glIsEnabled(GL_TEXTURE_2D)) glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(GL_QUADS, 0, quads * 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void sparkfield::ofEndTexturing() {
    if (glIsEnabled(GL_TEXTURE_2D)) glDisable(GL_TEXTURE_2D);
}
