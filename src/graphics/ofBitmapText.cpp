#include "graphics/ofBitmapText.h"

#include <GL/gl.h>

#include "graphics/ofBitmapFont.h"

namespace {

constexpr float lineHeight = 13.6f;

void setGlyphUnpacking() {
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace

void ofDrawGlyph(int code) {
    const unsigned char* glyph = ofBitmapGlyphs[code & 0xFF];
    glBitmap(glyph[0], 14, 0.0f, 3.0f, static_cast<float>(glyph[0]), 0.0f, glyph + 1);
}

void ofDrawText(const std::string& text, float x, float y) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    setGlyphUnpacking();
    float lineOffset = 0.0f;
    glRasterPos2f(x, y);
    for (const char byte : text) {
        const auto code = static_cast<signed char>(byte);
        if (code == '\n') {
            lineOffset += lineHeight;
            glRasterPos2f(x, y + static_cast<int>(lineOffset));
        } else if (code > 31) {
            ofDrawGlyph(code);
        }
    }
    glPopClientAttrib();
}
