// The demo's particle frame in the browser (a page of the web build) against a bare program's drawing of the same
// particles with the same GL calls, interleaved frame by frame in one run. Each frame is timed from its update to
// the read-back of one pixel, which waits until the browser has rendered it. Prints one table row a particle count
// and ends:
//   bench 4000 frames 50 layer 3.210 baseline 3.050
#include <GL/gl.h>
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BareParticles.h"

namespace {

constexpr int width = 1280, height = 720;
constexpr int framesEach = 50, warmFrames = 4;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class WebFrameBench : public ofBaseApp {
public:
    void setup() override { ofSetBackground(0, 0, 0); }

    void draw() override {
        const bool layerFrame = frame % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        if (layerFrame) {
            updateParticles(particles);
            drawParticles(particles);
        } else {
            bareFrame(plain);
        }
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (frame >= warmFrames) (layerFrame ? layer : baseline).push_back(ms);
        if (++frame < warmFrames + 2 * framesEach) return;
        std::printf("bench %d frames %d layer %.3f baseline %.3f\n", count, framesEach, median(layer),
                    median(baseline));
        std::fflush(stdout);
        nextCount();
    }

private:
    void nextCount() {
        const int counts[] = {400, 4000};
        const int* next = std::find(std::begin(counts), std::end(counts), count) + 1;
        if (next == std::end(counts)) ofExit(0);
        count = *next;
        particles = bare::steadyParticles(count);
        plain = bare::copyOf(particles);
        layer.clear();
        baseline.clear();
        frame = 0;
    }

    int count = 400;
    ParticleList particles = bare::steadyParticles(count);
    std::vector<bare::Particle> plain = bare::copyOf(particles);
    bare::Frame bareFrame{width, height};
    std::vector<double> layer, baseline;
    int frame = 0;
};

}  // namespace

int main() {
    ofSetupWindow(width, height, OF_MODE_WINDOW);
    ofStartApp(new WebFrameBench);
}
