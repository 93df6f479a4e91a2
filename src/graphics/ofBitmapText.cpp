#include "graphics/ofBitmapText.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "graphics/ofBitmapFont.h"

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

// How many glyphs from the current raster position can still put a pixel left of the window's right edge. GL
// draws nothing for a line whose start point is outside the window (an invalid raster position) and nothing for a
// glyph that starts past the right edge, so those glyphs need not be issued at all.
long glyphsBeforeRightEdge(float rightEdge) {
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (!valid) return 0;
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    if (position[0] >= rightEdge) return 0;
    return static_cast<long>(std::ceil((rightEdge - position[0]) / glyphAdvance));
}

}  // namespace

void ofDrawGlyph(int code) {
    const unsigned char* glyph = ofBitmapGlyphs[code & 0xFF];
    glBitmap(glyph[0], 14, 0.0f, 3.0f, static_cast<float>(glyph[0]), 0.0f, glyph + 1);
}

void ofDrawText(const std::string& text, float x, float y) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    setGlyphUnpacking();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const auto rightEdge = static_cast<float>(viewport[0] + viewport[2]);

    float lineOffset = 0.0f;
    glRasterPos2f(x, y);
    long glyphsLeft = glyphsBeforeRightEdge(rightEdge);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* byte = begin; byte < end; ++byte) {
        if (glyphsLeft == 0) {
            // Nothing more of this line can show: go straight to its end.
            byte = static_cast<const char*>(std::memchr(byte, '\n', static_cast<std::size_t>(end - byte)));
            if (!byte) break;
        }
        const auto code = static_cast<signed char>(*byte);
        if (code == '\n') {
            lineOffset += lineHeight;
            glRasterPos2f(x, y + static_cast<int>(lineOffset));
            glyphsLeft = glyphsBeforeRightEdge(rightEdge);
        } else if (code > 31) {
            ofDrawGlyph(code);
            --glyphsLeft;
        }
    }
    glPopClientAttrib();
}
