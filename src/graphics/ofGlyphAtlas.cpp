#include "ofGlyphAtlas.h"

#include <cmath>

#include "../core/ofCurrentWindow.h"
#include "../render/ofGl.h"
#include "ofBitmapFont.h"
#include "ofScreenSetup.h"
#include "ofTexturedQuads.h"

namespace {

// 16 x 16 cells of 8 x 16 texels, glyph code c in column c % 16 and row c / 16, its bottom row at the cell's
// bottom: power-of-two sides, as WebGL asks of a texture.
constexpr int cellWidth = 8, cellHeight = 16, glyphRows = 14, cellsAcross = 16;
constexpr int atlasWidth = cellWidth * cellsAcross, atlasHeight = cellHeight * 16;

GLuint atlasTexture = 0;

// Glyphs wait here and go to OpenGL in one draw per batch.
constexpr int batchCapacity = 128;
float batchVertices[batchCapacity * 4][2];
float batchTexels[batchCapacity * 4][2];
int batched = 0;

GLint savedViewport[4];
GLboolean alphaTestWasOn = GL_FALSE;
GLint savedAlphaFunction = GL_ALWAYS;
GLfloat savedAlphaReference = 0.0f;

void buildAtlas() {
    // Luminance and alpha, white everywhere and the glyph's bits as alpha: what every OpenGL (WebGL's too)
    // modulates the current colour with as the fixed pipeline says.
    static unsigned char texels[atlasHeight][atlasWidth][2];
    for (auto& row : texels)
        for (auto& texel : row) texel[0] = 255;
    for (int code = 0; code < 256; ++code) {
        const unsigned char* glyph = ofBitmapGlyphs[code];
        const int left = (code % cellsAcross) * cellWidth, bottom = (code / cellsAcross) * cellHeight;
        for (int row = 0; row < glyphRows; ++row)
            for (int bit = 0; bit < cellWidth; ++bit)
                texels[bottom + row][left + bit][1] = (glyph[1 + row] & (0x80 >> bit)) ? 255 : 0;
    }
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    sparkfield::ofUnpackTightly();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, atlasWidth, atlasHeight, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 texels);
}

void flush() {
    if (batched) sparkfield::ofDrawTexturedQuads(batchVertices, batchTexels, batched);
    batched = 0;
}

}  // namespace

void sparkfield::ofBeginAtlasText() {
    if (!atlasTexture) buildAtlas();
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    // Bitmaps are clipped at the surface (the window, or an offscreen target), not at the viewport.
    glGetIntegerv(GL_VIEWPORT, savedViewport);
    const int width = ofSurfaceWidth(), height = ofSurfaceHeight();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Only the set bits leave fragments, as a bitmap's do.
    alphaTestWasOn = glIsEnabled(GL_ALPHA_TEST);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &savedAlphaFunction);
    glGetFloatv(GL_ALPHA_TEST_REF, &savedAlphaReference);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
}

void sparkfield::ofAtlasGlyph(int code, float windowX, float windowY) {
    if (batched == batchCapacity) flush();
    const float left = std::floor(windowX), bottom = std::floor(windowY) - 3.0f;
    float(*corners)[2] = batchVertices + 4 * batched;
    corners[0][0] = corners[3][0] = left;
    corners[1][0] = corners[2][0] = left + cellWidth;
    corners[0][1] = corners[1][1] = bottom;
    corners[2][1] = corners[3][1] = bottom + glyphRows;
    const float s0 = static_cast<float>((code & 0xFF) % cellsAcross * cellWidth) / atlasWidth;
    const float t0 = static_cast<float>((code & 0xFF) / cellsAcross * cellHeight) / atlasHeight;
    const float s1 = s0 + static_cast<float>(cellWidth) / atlasWidth;
    const float t1 = t0 + static_cast<float>(glyphRows) / atlasHeight;
    float(*texels)[2] = batchTexels + 4 * batched;
    texels[0][0] = texels[3][0] = s0;
    texels[1][0] = texels[2][0] = s1;
    texels[0][1] = texels[1][1] = t0;
    texels[2][1] = texels[3][1] = t1;
    ++batched;
}

void sparkfield::ofEndAtlasText() {
    flush();
    glAlphaFunc(static_cast<GLenum>(savedAlphaFunction), savedAlphaReference);
    if (!alphaTestWasOn) glDisable(GL_ALPHA_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
}
