#include "ofGlyphAtlas.h"

#include <cmath>

#include "../core/ofCurrentWindow.h"
#include "../render/ofRendererInUse.h"
#include "ofBitmapFont.h"
#include "ofScreenSetup.h"
#include "ofTexturedQuads.h"
#include "ofTransform.h"

namespace {

// 16 x 16 cells of 8 x 16 texels, glyph code c in column c % 16 and row c / 16, its bottom row at the cell's
// bottom: power-of-two sides, as WebGL asks of a texture.
constexpr int cellWidth = 8, cellHeight = 16, glyphRows = 14, cellsAcross = 16;
constexpr int atlasWidth = cellWidth * cellsAcross, atlasHeight = cellHeight * 16;

unsigned atlasTexture = 0;

// Glyphs wait here and go to OpenGL in one draw per batch.
constexpr int batchCapacity = 128;
float batchVertices[batchCapacity * 4][2];
float batchTexels[batchCapacity * 4][2];
int batched = 0;

// What the text's window-pixel drawing stands in for, back after it.
int savedViewport[4];
ofMatrix4x4 savedProjection, savedModelView;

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
    sparkfield::ofRenderer& renderer = sparkfield::ofRendererInUse();
    renderer.uploadTexture(atlasTexture, atlasWidth, atlasHeight, sparkfield::ofTexels::luminanceAlpha, texels);
    renderer.setTextureSmoothing(atlasTexture, false);
}

void flush() {
    if (batched) sparkfield::ofDrawTexturedQuads(batchVertices, batchTexels, batched);
    batched = 0;
}

}  // namespace

void sparkfield::ofBeginAtlasText() {
    if (!atlasTexture) buildAtlas();
    ofRenderer& renderer = ofRendererInUse();
    renderer.bindTexture(atlasTexture);
    // Bitmaps are clipped at the surface (the window, or an offscreen target), not at the viewport.
    renderer.getViewport(savedViewport);
    savedProjection = ofProjectionMatrix();
    savedModelView = ofModelViewMatrix();
    const int width = ofSurfaceWidth(), height = ofSurfaceHeight();
    renderer.setViewport(0, 0, width, height);
    ofSetMatrices(ofMatrix4x4::orthographic(0.0, width, 0.0, height), ofMatrix4x4::identity());
    // Only the set bits leave fragments, as a bitmap's do.
    renderer.setCoverageOnly(true);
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
    ofRendererInUse().setCoverageOnly(false);
    ofSetMatrices(savedProjection, savedModelView);
    ofRendererInUse().setViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
}
