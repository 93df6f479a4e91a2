#include "ofBitmapText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofGl.h"
#include "ofBitmapFont.h"
#include "ofGlyphAtlas.h"
#include "ofGlyphPath.h"
#include "ofScreenSetup.h"
#include "ofTexturedQuads.h"

namespace {

constexpr float lineHeight = 13.6f;
constexpr float glyphAdvance = 8.0f;
// A glyph's cell reaches this far above its baseline, and is this tall.
constexpr float cellAscent = 11.0f;
constexpr float cellHeight = 14.0f;

bool drawsAGlyph(char byte) { return static_cast<signed char>(byte) > 31; }

// The program's matrices and viewport, read once for a text.
struct WindowProjection {
    double modelview[16], projection[16];
    GLint viewport[4];

    // Read as floats, which every OpenGL (WebGL's emulation too) gives and in which it keeps them anyway.
    WindowProjection() {
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        std::copy(matrix, matrix + 16, modelview);
        glGetFloatv(GL_PROJECTION_MATRIX, matrix);
        std::copy(matrix, matrix + 16, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }

    // Where (x, y) lands in window coordinates; false when it lies behind the eye or outside the depth range, where
    // no part of a line can show.
    bool windowPointOf(float x, float y, float& windowX, float& windowY) const;
};

bool WindowProjection::windowPointOf(float x, float y, float& windowX, float& windowY) const {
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
    // Only such a line needs the matrices read back.
    const WindowProjection window;
    const GLint* viewport = window.viewport;
    float windowY = 0.0f;
    if (!window.windowPointOf(x, y, windowX, windowY)) return false;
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
    if constexpr (sparkfield::ofGl.bitmaps) {
        sparkfield::ofEndTexturing();
        const unsigned char* glyph = ofBitmapGlyphs[code & 0xFF];
        glBitmap(glyph[0], 14, 0.0f, 3.0f, static_cast<float>(glyph[0]), 0.0f, glyph + 1);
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
    if constexpr (ofGl.bitmaps) {
        if (path == ofGlyphPath::bitmaps) {
            // The unpacking the glyphs' bitmaps are laid out for.
            glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
            glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
            glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            forEachLine(text, y, [&](std::string_view line, float lineY) {
                float windowX = 0.0f;
                if (startLine(x, lineY, windowX))
                    walkLine(line, windowX, rightEdge, [](int code, int) { ofDrawGlyph(code); });
            });
            glPopClientAttrib();
            return;
        }
    }
    // Read before the atlas sets up its own window-pixel matrices.
    const WindowProjection window;
    ofEndTexturing();
    ofBeginAtlasText();
    forEachLine(text, y, [&](std::string_view line, float lineY) {
        float windowX = 0.0f, windowY = 0.0f;
        if (!window.windowPointOf(x, lineY, windowX, windowY)) return;
        walkLine(line, windowX, rightEdge, [windowX, windowY](int code, int k) {
            ofAtlasGlyph(code, windowX + glyphAdvance * static_cast<float>(k), windowY);
        });
    });
    ofEndAtlasText();
}
