// The demo's particle frame in the browser (a page of the web build) against a bare program's drawing of the same
// particles with OpenGL 1.1's calls through Emscripten's emulation, interleaved frame by frame in one run; then points moved on the CPU and drawn
// as an ofVboMesh against bare WebGL uploading the same points into a buffer and drawing them. Each frame is timed
// from its update to the read-back of one pixel, which waits until the browser has rendered it. Prints one table
// row a particle count and one a point count, and ends:
//   bench 4000 frames 50 layer 3.210 baseline 3.050
//   meshbench 100000 frames 20 layer 30.100 baseline 29.500
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BareParticles.h"
#include "Orbits.h"

namespace {

constexpr int width = 1280, height = 720;
constexpr int framesEach = 50, warmFrames = 4;
constexpr int meshPoints = 100000, meshFramesEach = 20;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Bare WebGL: the points interleaved (position, colour) in one array, uploaded into a buffer and drawn each frame.
class BarePoints {
public:
    explicit BarePoints(const bench::Orbits& orbits) : values(7 * orbits.size()) {
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            const ofColor colour = bench::colourOf(k);
            float* at = &values[7 * k];
            at[3] = colour.r / 255.0f;
            at[4] = colour.g / 255.0f;
            at[5] = colour.b / 255.0f;
            at[6] = 1.0f;
        }
        glGenBuffers(1, &buffer);
    }

    void frame(const bench::Orbits& orbits) {
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            float* at = &values[7 * k];
            at[0] = orbits.x(k);
            at[1] = orbits.y(k);
            at[2] = 0.0f;
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)), values.data(),
                     GL_DYNAMIC_DRAW);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 7 * sizeof(float), nullptr);
        glColorPointer(4, GL_FLOAT, 7 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(values.size() / 7));
        glDisableClientState(GL_COLOR_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

private:
    std::vector<float> values;
    GLuint buffer = 0;
};

class WebFrameBench : public ofBaseApp {
public:
    void setup() override { ofSetBackground(0, 0, 0); }

    void draw() override {
        const bool layerFrame = frame % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        if (meshes) {
            orbits->step();
            if (layerFrame)
                bench::moveAndDraw(*meshes, *orbits);
            else
                barePoints->frame(*orbits);
        } else if (layerFrame) {
            updateParticles(particles);
            drawParticles(particles);
        } else {
            bareFrame(plain);
        }
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (frame >= warmFrames) (layerFrame ? layer : baseline).push_back(ms);
        const int each = meshes ? meshFramesEach : framesEach;
        if (++frame < warmFrames + 2 * each) return;
        std::printf("%s %d frames %d layer %.3f baseline %.3f\n", meshes ? "meshbench" : "bench",
                    meshes ? meshPoints : count, each, median(layer), median(baseline));
        std::fflush(stdout);
        nextRow();
    }

private:
    // The next particle count, then the meshes, then the end.
    void nextRow() {
        layer.clear();
        baseline.clear();
        frame = 0;
        if (meshes) ofExit(0);
        const int counts[] = {400, 4000};
        const int* next = std::find(std::begin(counts), std::end(counts), count) + 1;
        if (next == std::end(counts)) {
            orbits = std::make_unique<bench::Orbits>(meshPoints);
            meshes = std::make_unique<ofVboMesh>(bench::pointsOf<ofVboMesh>(*orbits));
            barePoints = std::make_unique<BarePoints>(*orbits);
            return;
        }
        count = *next;
        particles = bare::steadyParticles(count);
        plain = bare::copyOf(particles);
    }

    int count = 400;
    ParticleList particles = bare::steadyParticles(count);
    std::vector<bare::Particle> plain = bare::copyOf(particles);
    bare::Frame bareFrame{width, height};
    std::unique_ptr<bench::Orbits> orbits;
    std::unique_ptr<ofVboMesh> meshes;
    std::unique_ptr<BarePoints> barePoints;
    std::vector<double> layer, baseline;
    int frame = 0;
};

}  // namespace

int main() {
    ofSetupWindow(width, height, OF_MODE_WINDOW);
    ofStartApp(new WebFrameBench);
}
