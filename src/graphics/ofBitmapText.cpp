#include "ofBitmapText.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "../core/ofCurrentWindow.h"
#include "ofBitmapFont.h"
#include "ofTexturedQuads.h"

namespace {

constexpr float lineHeight = 13.6f;
constexpr float glyphAdvance = 8.0f;

void setGlyphUnpacking() {
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Where (x, y) lands in window coordinates under the current matrices and the viewport; false when it lies behind
// the eye or outside the depth range, where no part of a line can show.
bool windowPointOf(float x, float y, const GLint viewport[4], float& windowX, float& windowY) {
    GLdouble modelview[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    double eye[4], clip[4];
    for (int row = 0; row < 4; ++row) eye[row] = modelview[row] * x + modelview[4 + row] * y + modelview[12 + row];
    for (int row = 0; row < 4; ++row)
        clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] + projection[8 + row] * eye[2] +
                    projection[12 + row] * eye[3];
    if (clip[3] <= 0.0 || std::fabs(clip[2]) > clip[3]) return false;
    windowX = static_cast<float>(viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2]);
    windowY = static_cast<float>(viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3]);
    return true;
}

// Puts the raster position at (x, y) and returns its window x, or false when no part of the line can show. A
// start outside the window makes GL's raster position invalid (nothing would draw); then a valid position at the
// viewport's corner is moved there with an empty bitmap's offset, which keeps it valid.
bool startLine(float x, float y, float& windowX) {
    glRasterPos2f(x, y);
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (valid) {
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        windowX = position[0];
        return true;
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    float windowY = 0.0f;
    if (!windowPointOf(x, y, viewport, windowX, windowY)) return false;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glBitmap(0, 0, 0.0f, 0.0f, windowX - static_cast<float>(viewport[0]), windowY - static_cast<float>(viewport[1]),
             nullptr);
    return true;
}

// Draws one line (no line feed in it) from the current raster position, which is windowX across the window.
void drawLine(std::string_view line, float windowX, float rightEdge) {
    // Nothing shows from a start at or beyond the right edge, nor from a start that is no number.
    if (!(windowX < rightEdge)) return;
    // No more glyphs than the line has, however far left it starts.
    const double glyphsToEdge = std::ceil((static_cast<double>(rightEdge) - windowX) / glyphAdvance);
    long glyphsLeft = glyphsToEdge < static_cast<double>(line.size()) ? static_cast<long>(glyphsToEdge)
                                                                      : static_cast<long>(line.size());
    if (glyphsLeft == 0) return;
    const auto bytesToWalk = static_cast<std::size_t>(2 * glyphsLeft);
    if (line.size() > bytesToWalk) line = line.substr(0, bytesToWalk);
    for (const char byte : line) {
        const auto code = static_cast<signed char>(byte);
        if (code <= 31) continue;
        ofDrawGlyph(code);
        if (--glyphsLeft == 0) return;
    }
}

}  // namespace

void ofDrawGlyph(int code) {
    sparkfield::ofEndTexturing();
    const unsigned char* glyph = ofBitmapGlyphs[code & 0xFF];
    glBitmap(glyph[0], 14, 0.0f, 3.0f, static_cast<float>(glyph[0]), 0.0f, glyph + 1);
}

void ofDrawText(std::string_view text, float x, float y) {
    if (!ofHasWindow("ofDrawText")) return;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    setGlyphUnpacking();
    // GL clips bitmaps at the window, not at the viewport, so the window's edge is where glyphs stop showing.
    const auto rightEdge = static_cast<float>(ofWindowWidth());

    float lineOffset = 0.0f;
    for (;;) {
        const std::size_t lineEnd = text.find('\n');
        float windowX = 0.0f;
        if (startLine(x, y + static_cast<int>(lineOffset), windowX))
            drawLine(text.substr(0, lineEnd), windowX, rightEdge);
        if (lineEnd == std::string_view::npos) break;
        text.remove_prefix(lineEnd + 1);
        lineOffset += lineHeight;
    }
    glPopClientAttrib();
}
