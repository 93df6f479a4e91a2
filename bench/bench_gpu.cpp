// What meshes and offscreen targets cost in a real GL context (Mesa's software renderer on the virtual display),
// each against bare GL doing the same work, as two tables:
//  1. N coloured points moved on the CPU every frame and drawn: an ofVboMesh (setVertex for each point, then draw)
//     against bare GL writing the same floats into an array, uploading it into a buffer and drawing it; an ofMesh
//     (client arrays); and, at 100 000, the same points as 1 x 1 rectangles through the layer's immediate calls,
//     for the record of what the mesh gains;
//  2. a round trip through a 1280 x 720 offscreen target: cleared, 100 rectangles drawn into it, then drawn onto
//     the window, against bare GL with a framebuffer object of its own.
#include <GL/glew.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/utils/ofRandom.h>

#include <cstdio>
#include <vector>

#include "FrameComparison.h"
#include "Orbits.h"
#include "support/GlWindow.h"

namespace {

using bench::compareRow;
using bench::height;
using bench::Orbits;
using bench::width;

// Bare GL: positions and colours in plain arrays, one buffer of both, uploaded and drawn each frame.
class BarePoints {
public:
    explicit BarePoints(const Orbits& orbits) : count(orbits.size()), positions(3 * count) {
        for (std::size_t k = 0; k < count; ++k) {
            const ofColor colour = bench::colourOf(k);
            colours.insert(colours.end(), {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f});
        }
        glGenBuffers(1, &buffer);
    }
    ~BarePoints() { glDeleteBuffers(1, &buffer); }

    void frame(const Orbits& orbits) {
        for (std::size_t k = 0; k < count; ++k) {
            positions[3 * k] = orbits.x(k);
            positions[3 * k + 1] = orbits.y(k);
            positions[3 * k + 2] = 0.0f;
        }
        const GLsizeiptr positionBytes = static_cast<GLsizeiptr>(positions.size() * sizeof(float));
        const GLsizeiptr colourBytes = static_cast<GLsizeiptr>(colours.size() * sizeof(float));
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, positionBytes + colourBytes, nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, positionBytes, positions.data());
        glBufferSubData(GL_ARRAY_BUFFER, positionBytes, colourBytes, colours.data());
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glColorPointer(4, GL_FLOAT, 0, reinterpret_cast<const void*>(positionBytes));
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
        glDisableClientState(GL_COLOR_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

private:
    std::size_t count;
    std::vector<float> positions, colours;
    GLuint buffer = 0;
};

void meshTable() {
    std::printf(
        "Points moved on the CPU and drawn each frame, against bare GL uploading and drawing the same array, "
        "median of interleaved frames\n\n");
    std::printf("| drawn | points | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const int count : {100000, 1000000}) {
        Orbits orbits(count);
        BarePoints bare(orbits);
        ofVboMesh buffered = bench::pointsOf<ofVboMesh>(orbits);
        ofMesh plain = bench::pointsOf<ofMesh>(orbits);
        const int frames = count > 100000 ? 20 : 50;
        compareRow(
            "ofVboMesh", count,
            [&] {
                orbits.step();
                bench::moveAndDraw(buffered, orbits);
            },
            [&] {
                orbits.step();
                bare.frame(orbits);
            },
            frames);
        compareRow(
            "ofMesh", count,
            [&] {
                orbits.step();
                bench::moveAndDraw(plain, orbits);
            },
            [&] {
                orbits.step();
                bare.frame(orbits);
            },
            frames);
        if (count > 100000) continue;
        compareRow(
            "ofDrawRect each", count,
            [&] {
                orbits.step();
                for (std::size_t k = 0; k < orbits.size(); ++k) {
                    ofSetColorRGBA(bench::colourOf(k));
                    ofDrawRect(orbits.x(k), orbits.y(k), 1, 1);
                }
            },
            [&] {
                orbits.step();
                bare.frame(orbits);
            },
            10);
    }
}

// Bare GL: a framebuffer object of its own, its texture drawn as one quad.
class BareTarget {
public:
    BareTarget() {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~BareTarget() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    void frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 0.5f, 0.2f, 1);
        for (int k = 0; k < 100; ++k) glRectf(k * 12.0f, k * 7.0f, k * 12.0f + 40, k * 7.0f + 30);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex2f(0, 0);
        glTexCoord2f(1, 1);
        glVertex2f(width, 0);
        glTexCoord2f(1, 0);
        glVertex2f(width, height);
        glTexCoord2f(0, 0);
        glVertex2f(0, height);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }

private:
    GLuint texture = 0, framebuffer = 0;
};

void targetTable() {
    std::printf(
        "\nA round trip through a 1280 x 720 offscreen target (cleared, 100 rectangles, drawn onto the window), "
        "against bare GL, median of interleaved frames\n\n");
    std::printf("| drawn | rectangles | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    ofFbo target;
    target.allocate(width, height);
    BareTarget bare;
    compareRow(
        "ofFbo", 100,
        [&] {
            target.clear();
            target.begin();
            ofSetColorRGBA(ofColor(255, 128, 51));
            for (int k = 0; k < 100; ++k) ofDrawRect(k * 12.0f, k * 7.0f, 40, 30);
            target.end();
            ofSetColorRGBA(ofColor::white);
            target.draw(0, 0);
        },
        [&] { bare.frame(); });
}

}  // namespace

int main() {
    GlWindow window;
    ofSetupWindow(&window, width, height, OF_MODE_WINDOW);
    if (glewInit() != GLEW_OK) return 1;
    ofSeedRandom(1);
    meshTable();
    targetTable();
    return 0;
}
