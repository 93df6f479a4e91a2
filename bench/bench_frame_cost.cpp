// What a frame of the demo's drawing costs in a real GL context (Mesa's software renderer on the virtual
// display), as two tables:
//  1. updateParticles + drawParticles for N particles, against a bare-GL baseline that makes the same GL calls
//     for the same circles from a plain array, with no list and no layer;
//  2. testApp::draw with the message box for readme files of 10, 1 000 and 1 000 000 lines;
//  3. 10 000 images (ofImage::draw), 10 000 sprites from one sheet turned and scaled (ofImage::drawSubsection under
//     ofRotateBy and ofScaleBy) and 10 000 TrueType glyphs (ofTrueTypeFont::drawString) a frame, each against a
//     bare-GL baseline drawing the same textured quads: one call a quad for the images and sprites, as each is
//     drawn alone, and one call for all the glyphs;
//  4. text in the built-in font drawn as OpenGL bitmaps (the desktop's path) and as quads from the glyph atlas (the
//     path where bitmaps are not to be had), the same pixels either way.
// Every frame ends with glFinish, so the renderer's work is counted. Times are medians over many frames, the
// layer's and the baseline's frames interleaved so that both see the same machine.
#include <GL/gl.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGlyphPath.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/graphics/ofTrueTypeFont.h>
#include <sparkfield/utils/ofRandom.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BareParticles.h"
#include "FrameComparison.h"
#include "app/Particle.h"
#include "app/testApp.h"
#include "support/GlWindow.h"

namespace {

using bench::compareRow;
using bench::frameMillis;
using bench::height;
using bench::median;
using bench::startFrame;
using bench::width;

void particleTable() {
    bare::Frame bareFrame(width, height);
    std::printf("Particle frame: updateParticles + drawParticles, median of interleaved frames\n\n");
    std::printf("| particles | frames | layer ms/frame | baseline ms/frame | layer ns/particle | layer / baseline |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    for (const int count : {400, 4000, 40000, 400000}) {
        ParticleList particles = bare::steadyParticles(count);
        std::vector<bare::Particle> plain = bare::copyOf(particles);
        const int frames = std::max(9, std::min(201, 4000000 / count));
        std::vector<double> layer, baseline;
        for (int i = 0; i < frames + 2; ++i) {
            startFrame();
            const double layerMs = frameMillis([&] {
                updateParticles(particles);
                drawParticles(particles);
            });
            startFrame();
            const double baselineMs = frameMillis([&] { bareFrame(plain); });
            if (i >= 2) {  // the first frames warm caches and the renderer
                layer.push_back(layerMs);
                baseline.push_back(baselineMs);
            }
        }
        const double layerMedian = median(layer), baselineMedian = median(baseline);
        std::printf("| %d | %d | %.3f | %.3f | %.1f | %.3f |\n", count, frames, layerMedian, baselineMedian,
                    layerMedian * 1e6 / count, layerMedian / baselineMedian);
        std::fflush(stdout);
    }
}

void overlayTable() {
    std::printf("\nOverlay: testApp::draw with the message box, no particles, median of frames\n\n");
    std::printf("| readme lines | frames | ms/frame | / 10 lines |\n");
    std::printf("|---:|---:|---:|---:|\n");
    double tenLines = 0;
    for (const int lines : {10, 1000, 1000000}) {
        testApp app;
        app.showMessage = true;
        std::string readme;
        for (int i = 0; i < lines; ++i) readme += "line " + std::to_string(i) + " of the readme\n";
        app.messageLines.assign(readme);
        std::vector<double> times;
        for (int i = 0; i < 102; ++i) {
            startFrame();
            const double ms = frameMillis([&] { app.draw(); });
            if (i >= 2) times.push_back(ms);
        }
        const double m = median(times);
        if (lines == 10) tenLines = m;
        std::printf("| %d | %zu | %.3f | %.3f |\n", lines, times.size(), m, m / tenLines);
        std::fflush(stdout);
    }
}

// Bare GL's texture of `width` x `height` RGBA pixels, smoothly filtered.
GLuint bareTexture(const unsigned char* rgba, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// Bare GL set up for textured quads in white from the given vertex and texel arrays, and back.
void beginBareQuads(GLuint texture, const void* vertices, const void* texels) {
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
}

void endBareQuads() {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

void texturedTable() {
    std::printf("\nTextured quads: images and TrueType glyphs against bare GL, median of interleaved frames\n\n");
    std::printf("| drawn | a frame | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    constexpr int count = 10000;

    startFrame();
    ofFillShapes();
    ofSetColorHex(0x3498db);
    ofDrawCircle(16, 16, 12);
    ofImage image;
    image.grabScreen(0, 0, 32, 32);
    static float quad[4][2];
    static const float texels[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const GLuint bareImage = bareTexture(image.pixels().data(), 32, 32);
    const auto place = [](int k, float& x, float& y) {
        x = static_cast<float>((k * 37) % (width - 32));
        y = static_cast<float>((k * 53) % (height - 32));
    };
    compareRow(
        "images, 32 x 32", count,
        [&] {
            ofSetColorHex(0xffffff);
            for (int k = 0; k < count; ++k) {
                float x, y;
                place(k, x, y);
                image.draw(x, y);
            }
        },
        [&] {
            beginBareQuads(bareImage, quad, texels);
            for (int k = 0; k < count; ++k) {
                float x, y;
                place(k, x, y);
                const float corners[4][2] = {{x, y}, {x + 32, y}, {x + 32, y + 32}, {x, y + 32}};
                std::copy(&corners[0][0], &corners[0][0] + 8, &quad[0][0]);
                glDrawArrays(GL_QUADS, 0, 4);
            }
            endBareQuads();
        });

    // Sprites: the left half of a 32 x 16 sheet, each turned and scaled about its centre (the image's anchor), against
    // the same matrix calls and quads in bare GL.
    ofImage sheet;
    sheet.allocate(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) sheet.setColor(x, y, ofColor(x * 8.0f, y * 16.0f, 200));
    sheet.setAnchorPercent(0.5f, 0.5f);
    const GLuint bareSheet = bareTexture(sheet.pixels().data(), 32, 16);
    static const float spriteTexels[4][2] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    static const float spriteCorners[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    compareRow(
        "sprites from a sheet, turned and scaled", count,
        [&] {
            ofSetColorRGBA(ofColor::white);
            for (int k = 0; k < count; ++k) {
                float x, y;
                place(k, x, y);
                ofPushTransform();
                ofTranslateBy(x + 16, y + 16, 0);
                ofRotateBy(static_cast<float>(k % 360));
                ofScaleBy(1.25f, 1.25f);
                sheet.drawSubsection(0, 0, 32, 32, 0, 0, 16, 16);
                ofPopTransform();
            }
        },
        [&] {
            beginBareQuads(bareSheet, spriteCorners, spriteTexels);
            for (int k = 0; k < count; ++k) {
                float x, y;
                place(k, x, y);
                glPushMatrix();
                glTranslatef(x + 16, y + 16, 0);
                glRotatef(static_cast<float>(k % 360), 0, 0, 1);
                glScalef(1.25f, 1.25f, 1);
                glDrawArrays(GL_QUADS, 0, 4);
                glPopMatrix();
            }
            endBareQuads();
        });
    glDeleteTextures(1, &bareSheet);

    // 100 lines of 100 glyphs; the baseline draws quads of the same size from one glyph-sized texture, all at once.
    ofTrueTypeFont font;
    font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    std::string text;
    for (int line = 0; line < 100; ++line) text += std::string(100, static_cast<char>('a' + line % 26)) + "\n";
    std::vector<float> glyphQuads, glyphTexels;
    for (int k = 0; k < count; ++k) {
        const float x = static_cast<float>(k % 100) * 7.0f, y = static_cast<float>(k / 100) * 7.0f;
        const float corners[8] = {x, y, x + 7, y, x + 7, y + 9, x, y + 9};
        glyphQuads.insert(glyphQuads.end(), corners, corners + 8);
        glyphTexels.insert(glyphTexels.end(), &texels[0][0], &texels[0][0] + 8);
    }
    compareRow(
        "TrueType glyphs, 12 px", count,
        [&] {
            ofSetColorHex(0xffffff);
            font.drawString(text, 0, 12);
        },
        [&] {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            beginBareQuads(bareImage, glyphQuads.data(), glyphTexels.data());
            glDrawArrays(GL_QUADS, 0, count * 4);
            endBareQuads();
            glDisable(GL_BLEND);
        });
    glDeleteTextures(1, &bareImage);
}

void bitmapTextTable() {
    std::printf("\nBitmap text: the glyph atlas against OpenGL bitmaps, median of interleaved frames\n\n");
    std::printf("| text | glyphs | frames | atlas ms/frame | bitmaps ms/frame | atlas / bitmaps |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    using sparkfield::ofGlyphPath;
    const std::string statusLine = "FPS: 30.0938511\nParticles: 500";
    std::string page;
    for (int line = 0; line < 50; ++line) page += std::string(150, static_cast<char>('!' + line)) + "\n";
    const struct {
        const char* name;
        const std::string& text;
        int glyphs;
    } rows[] = {{"the demo's status lines", statusLine, 29}, {"50 lines of 150", page, 7500}};
    for (const auto& row : rows) {
        const auto drawBy = [&](ofGlyphPath path) {
            return [&row, path] {
                ofSetColorHex(0xffffff);
                sparkfield::ofDrawTextBy(path, row.text, 10, 20);
            };
        };
        compareRow(row.name, row.glyphs, drawBy(ofGlyphPath::atlas), drawBy(ofGlyphPath::bitmaps));
    }
}

}  // namespace

int main() {
    GlWindow window;
    ofSetupWindow(&window, width, height, OF_MODE_WINDOW);
    ofSeedRandom(1);
    particleTable();
    overlayTable();
    texturedTable();
    bitmapTextTable();
    return 0;
}
