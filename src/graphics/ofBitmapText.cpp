#include "ofBitmapText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofGlFeatures.h"
#include "../render/ofRendererInUse.h"
#include "../render/ofSurfacePoint.h"
#include "ofBitmapFont.h"
#include "ofGlyphAtlas.h"
#include "ofGlyphPath.h"
#include "ofScreenSetup.h"
#include "ofTransform.h"

namespace {

constexpr float lineHeight = 13.6f;
constexpr float glyphAdvance = 8.0f;
// A glyph's cell reaches this far above its baseline, and is this tall.
constexpr float cellAscent = 11.0f;
constexpr float cellHeight = 14.0f;

bool drawsAGlyph(char byte) { return static_cast<signed char>(byte) > 31; }

sparkfield::ofRenderer& renderer() { return sparkfield::ofRendererInUse(); }

// Walks one line (no line feed in it) that starts windowX across the window, issuing each glyph that can show with
// issue(code, k), k counting the glyphs issued before it.
template <class Issue>
void walkLine(std::string_view line, float windowX, float rightEdge, Issue issue) {
    // Nothing shows from a start at or beyond the right edge, nor from a start that is no number.
    if (!(windowX < rightEdge)) return;
    // No more glyphs than the line has, however far left it starts.
    const double glyphsToEdge = std::ceil((static_cast<double>(rightEdge) - windowX) / glyphAdvance);
    long glyphsLeft = glyphsToEdge < static_cast<double>(line.size()) ? static_cast<long>(glyphsToEdge)
                                                                      : static_cast<long>(line.size());
    if (glyphsLeft == 0) return;
    const auto bytesToWalk = static_cast<std::size_t>(2 * glyphsLeft);
    if (line.size() > bytesToWalk) line = line.substr(0, bytesToWalk);
    int issued = 0;
    for (const char byte : line) {
        if (!drawsAGlyph(byte)) continue;
        issue(static_cast<signed char>(byte), issued++);
        if (--glyphsLeft == 0) return;
    }
}

// Calls draw(line, y) for each line of the text, y being where its baseline starts before the transform.
template <class Draw>
void forEachLine(std::string_view text, float y, Draw draw) {
    float lineOffset = 0.0f;
    for (;;) {
        const std::size_t lineEnd = text.find('\n');
        draw(text.substr(0, lineEnd), y + static_cast<int>(lineOffset));
        if (lineEnd == std::string_view::npos) return;
        text.remove_prefix(lineEnd + 1);
        lineOffset += lineHeight;
    }
}

}  // namespace

void ofDrawGlyph(int code) {
    if (renderer().drawsBitmaps()) {
        const unsigned char* glyph = ofBitmapGlyphs[code & 0xFF];
        renderer().drawBitmap(glyph[0], glyph + 1, static_cast<float>(glyph[0]));
    } else {
        ofLogf(OF_ERROR, "ofDrawGlyph: %s has no bitmaps and no raster position; ofDrawText draws glyph %d",
               sparkfield::ofGl.name, code & 0xFF);
    }
}

ofRectangle ofTextBoundingBox(std::string_view text, float x, float y) {
    ofRectangle box(x, y, 0.0f, 0.0f);
    bool any = false;
    forEachLine(text, y, [&](std::string_view line, float lineY) {
        const auto glyphs = std::count_if(line.begin(), line.end(), drawsAGlyph);
        if (glyphs == 0) return;
        const ofRectangle cells(x, lineY - cellAscent, glyphAdvance * static_cast<float>(glyphs), cellHeight);
        box = any ? box.getUnion(cells) : cells;
        any = true;
    });
    return box;
}

void ofDrawText(std::string_view text, float x, float y) {
    if (!ofHasWindow("ofDrawText")) return;
    sparkfield::ofDrawTextBy(sparkfield::ofGlyphPath::bitmaps, text, x, y);
}

void sparkfield::ofDrawTextBy(ofGlyphPath path, std::string_view text, float x, float y) {
    // GL clips bitmaps at the surface (the window, or an offscreen target), not at the viewport, so its edge is where
    // glyphs stop showing.
    const auto rightEdge = static_cast<float>(ofSurfaceWidth());
    // A GL without bitmaps draws every text from the atlas.
    if (path == ofGlyphPath::bitmaps && renderer().drawsBitmaps()) {
        renderer().beginBitmaps();
        forEachLine(text, y, [&](std::string_view line, float lineY) {
            float surfaceX = 0.0f;
            if (renderer().startBitmapLine(x, lineY, surfaceX))
                walkLine(line, surfaceX, rightEdge, [](int code, int) { ofDrawGlyph(code); });
        });
        renderer().endBitmaps();
        return;
    }
    // Placed before the atlas sets up its own surface-pixel matrices.
    const ofMatrix4x4 projection = ofProjectionMatrix(), modelView = ofModelViewMatrix();
    int viewport[4];
    renderer().getViewport(viewport);
    ofBeginAtlasText();
    forEachLine(text, y, [&](std::string_view line, float lineY) {
        float surfaceX = 0.0f, surfaceY = 0.0f;
        if (!ofSurfacePointOf(projection, modelView, viewport, x, lineY, surfaceX, surfaceY)) return;
        walkLine(line, surfaceX, rightEdge, [surfaceX, surfaceY](int code, int k) {
            ofAtlasGlyph(code, surfaceX + glyphAdvance * static_cast<float>(k), surfaceY);
        });
    });
    ofEndAtlasText();
}
