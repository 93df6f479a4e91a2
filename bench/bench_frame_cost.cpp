// What a frame of the demo's drawing costs in a real GL context (Mesa's software renderer on the virtual
// display), as two tables:
//  1. updateParticles + drawParticles for N particles, against a bare-GL baseline that makes the same GL calls
//     for the same circles from a plain array, with no list and no layer;
//  2. testApp::draw with the message box for readme files of 10, 1 000 and 1 000 000 lines.
// Every frame ends with glFinish, so the renderer's work is counted. Times are medians over many frames, the
// layer's and the baseline's frames interleaved so that both see the same machine.
#include <GL/gl.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/utils/ofRandom.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/Particle.h"
#include "app/testApp.h"
#include "support/GlWindow.h"

namespace {

constexpr int width = 1280, height = 720;

double frameMillis(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void startFrame() {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ofPrepareScreen();
}

// The same particles as plain data, drawn with the GL calls the layer makes for each of them.
struct BareParticle {
    float x, y, vx, vy, size;
    int age, lifetime;
    bool dead;
};

float bareCircle[22][2];
float bareVertices[22][2];

void buildBareCircle() {
    float angle = 0;
    for (auto& point : bareCircle) {
        point[0] = static_cast<float>(std::cos(double(angle)));
        point[1] = static_cast<float>(std::sin(double(angle)));
        angle += 0.28559932f;
    }
}

void bareFrame(std::vector<BareParticle>& particles) {
    for (BareParticle& p : particles) {
        if (p.x < 0 || p.y < 0 || p.x > width || p.y > height || p.dead) continue;
        p.x += p.vx;
        p.y += p.vy;
        if (++p.age > p.lifetime) p.dead = true;
    }
    for (const BareParticle& p : particles) {
        glColor4f(1, 1, 1, 1);
        const float radius = static_cast<float>(p.lifetime - p.age) / static_cast<float>(p.lifetime) * p.size;
        for (int k = 0; k < 22; ++k) {
            bareVertices[k][0] = p.x + radius * bareCircle[k][0];
            bareVertices[k][1] = p.y + radius * bareCircle[k][1];
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, bareVertices);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 22);
    }
}

// Particles that neither move nor age out, so every frame draws all N of them.
ParticleList steadyParticles(int count) {
    ParticleList particles;
    spawnRandomParticles(particles, count);
    for (Particle& p : particles) {
        p.velocity = ofxVec2f(0, 0);
        p.lifetime = 1 << 30;
    }
    return particles;
}

void particleTable() {
    buildBareCircle();
    std::printf("Particle frame: updateParticles + drawParticles, median of interleaved frames\n\n");
    std::printf("| particles | frames | layer ms/frame | baseline ms/frame | layer ns/particle | layer / baseline |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    for (const int count : {400, 4000, 40000, 400000}) {
        ParticleList particles = steadyParticles(count);
        std::vector<BareParticle> bare;
        for (const Particle& p : particles)
            bare.push_back({p.position.x, p.position.y, 0, 0, p.size, p.age, p.lifetime, false});
        const int frames = std::max(9, std::min(201, 4000000 / count));
        std::vector<double> layer, baseline;
        for (int i = 0; i < frames + 2; ++i) {
            startFrame();
            const double layerMs = frameMillis([&] {
                updateParticles(particles);
                drawParticles(particles);
            });
            startFrame();
            const double baselineMs = frameMillis([&] { bareFrame(bare); });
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

}  // namespace

int main() {
    GlWindow window;
    ofSetupWindow(&window, width, height, OF_MODE_WINDOW);
    ofSeedRandom(1);
    particleTable();
    overlayTable();
    return 0;
}
