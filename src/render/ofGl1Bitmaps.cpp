// The OpenGL 1.1 renderer's bitmaps: the built-in font's glyphs drawn at OpenGL's raster position.
#include <cmath>

#include "ofGl.h"
#include "ofGl1Renderer.h"
#include "ofSurfacePoint.h"

namespace sparkfield {

bool ofGl1Renderer::drawsBitmaps() { return true; }

void ofGl1Renderer::beginBitmaps() {
    endTexturing();
    lightDraw(false);
    // The unpacking the glyphs' bitmaps are laid out for.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void ofGl1Renderer::endBitmaps() { glPopClientAttrib(); }

// A start outside the surface makes GL's raster position invalid (nothing would draw); then a valid position at the
// viewport's corner is moved there with an empty bitmap's offset, which keeps it valid.
bool ofGl1Renderer::startBitmapLine(float x, float y, float& surfaceX) {
    glRasterPos2f(x, y);
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (valid) {
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        surfaceX = position[0];
        return true;
    }
    float surfaceY = 0.0f;
    int viewport[4];
    getViewport(viewport);
    if (!ofSurfacePointOf(projection, modelView, viewport, x, y, surfaceX, surfaceY)) return false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    setProjection(projection);
    setModelView(modelView);
    glBitmap(0, 0, 0.0f, 0.0f, surfaceX - static_cast<float>(viewport[0]), surfaceY - static_cast<float>(viewport[1]),
             nullptr);
    return true;
}

void ofGl1Renderer::drawBitmap(int width, const unsigned char* rows, float advance) {
    endTexturing();
    glBitmap(width, 14, 0.0f, 3.0f, advance, 0.0f, rows);
}

}  // namespace sparkfield
