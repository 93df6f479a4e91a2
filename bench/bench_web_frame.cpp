// The demo's particle frame in the browser (a page of the web build) against a bare WebGL 2 program's drawing of the
// same particles (its own shaders, one buffer of triangles), interleaved frame by frame in one run; then points moved
// on the CPU and drawn as an ofVboMesh against bare WebGL 2 uploading the same points into a buffer and drawing them.
// Then lit 3-D (10 000 boxes, a mesh of a million triangles) against bare WebGL 2 drawing the same buffers through
// the layer's own lit shader. Each frame is timed from its update to the read-back of one pixel, which waits until the
// browser has rendered it. Prints one table row a particle count, one a point count and one a lit scene, and ends:
//   bench 4000 frames 50 layer 3.210 baseline 3.050
//   meshbench 100000 frames 20 layer 30.100 baseline 29.500
//   litboxes 10000 frames 20 layer 40.100 baseline 39.500
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "BareLit.h"
#include "BareParticles.h"
#include "Orbits.h"

namespace {

constexpr int width = 1280, height = 720;
constexpr int framesEach = 50, framesEachOfTheLargest = 15, warmFrames = 4;
constexpr int meshPoints = 100000, meshFramesEach = 20;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A bare WebGL 2 program of two stages, its attributes at the places named in order.
GLuint bareProgram(const char* vertexSource, const char* fragmentSource,
                   std::initializer_list<const char*> attributes) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    GLuint place = 0;
    for (const char* attribute : attributes) glBindAttribLocation(program, place++, attribute);
    glLinkProgram(program);
    return program;
}

// Window pixels (y down) to clip space, in the bare programs' vertex stages.
#define BARE_CLIP "vec4(at.x / surface.x * 2.0 - 1.0, 1.0 - at.y / surface.y * 2.0, 0.0, 1.0)"

// Bare WebGL 2: the points interleaved (position, colour) in one array, uploaded into a buffer and drawn each frame
// by a program of its own.
class BarePoints {
public:
    explicit BarePoints(const bench::Orbits& orbits) : values(6 * orbits.size()) {
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            const ofColor colour = bench::colourOf(k);
            float* at = &values[6 * k];
            at[2] = colour.r / 255.0f;
            at[3] = colour.g / 255.0f;
            at[4] = colour.b / 255.0f;
            at[5] = 1.0f;
        }
        program = bareProgram(
            "#version 300 es\nin vec2 at;\nin vec4 colour;\nuniform vec2 surface;\n"
            "out vec4 shade;\nvoid main() {\n  gl_Position = " BARE_CLIP
            ";\n  gl_PointSize = 1.0;\n  shade = colour;\n}\n",
            "#version 300 es\nprecision highp float;\nin vec4 shade;\nout vec4 colour;\n"
            "void main() { colour = shade; }\n",
            {"at", "colour"});
        glGenBuffers(1, &buffer);
    }

    void frame(const bench::Orbits& orbits) {
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            float* at = &values[6 * k];
            at[0] = orbits.x(k);
            at[1] = orbits.y(k);
        }
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "surface"), width, height);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)), values.data(),
                     GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(values.size() / 6));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }

private:
    std::vector<float> values;
    GLuint program = 0, buffer = 0;
};

// Bare WebGL 2: the same update, then each particle's 22-point fan as 20 triangles into one array, uploaded into a
// buffer and drawn in one call by a program of its own.
class WebGl2Particles {
public:
    WebGl2Particles() {
        program = bareProgram(
            "#version 300 es\nin vec2 at;\nuniform vec2 surface;\nvoid main() {\n"
            "  gl_Position = " BARE_CLIP ";\n}\n",
            "#version 300 es\nprecision highp float;\nout vec4 colour;\n"
            "void main() { colour = vec4(1.0); }\n",
            {"at"});
        glGenBuffers(1, &buffer);
        float angle = 0;
        for (auto& point : circle) {
            point[0] = static_cast<float>(std::cos(double(angle)));
            point[1] = static_cast<float>(std::sin(double(angle)));
            angle += 0.28559932f;
        }
    }

    void frame(std::vector<bare::Particle>& particles) {
        corners.clear();
        for (bare::Particle& p : particles) {
            if (p.x < 0 || p.y < 0 || p.x > width || p.y > height || p.dead) continue;
            p.x += p.vx;
            p.y += p.vy;
            if (++p.age > p.lifetime) p.dead = true;
        }
        for (const bare::Particle& p : particles) {
            const float radius = static_cast<float>(p.lifetime - p.age) / static_cast<float>(p.lifetime) * p.size;
            for (int k = 2; k < 22; ++k)
                for (const int corner : {0, k - 1, k})
                    corners.insert(corners.end(), {p.x + radius * circle[corner][0], p.y + radius * circle[corner][1]});
        }
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "surface"), width, height);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }

private:
    GLuint program = 0, buffer = 0;
    float circle[22][2];
    std::vector<float> corners;
};

// The lit scenes' rows, the boxes then the mesh. The bare program draws through the program the layer's first frame
// of the scene went through.
class LitRows {
public:
    void frame(bool layerFrame) {
        if (layerFrame) {
            scene.draw([this] {
                if (sphere) {
                    sphere->draw();
                    return;
                }
                for (const ofPoint& place : places) ofDrawBox(place, bench::boxSide);
            });
            if (!program) program = bench::layersProgram();
        } else if (sphere) {
            if (!bareMesh) bareMesh = std::make_unique<bench::BareLitMesh>(program, *sphere);
            bareMesh->frame(scene);
        } else {
            if (!bareBoxes) bareBoxes = std::make_unique<bench::BareLitBoxes>(program);
            bareBoxes->frame(scene, places);
        }
    }
    // Whether the mesh's row is next (and from now on drawn); false when it is done too.
    bool toMesh() {
        if (sphere) return false;
        sphere = std::make_unique<ofVboMesh>();
        bench::addMillionTriangles(*sphere);
        program = 0;
        return true;
    }
    const char* kind() const { return sphere ? "litmesh" : "litboxes"; }
    int count() const { return sphere ? sphere->getNumIndices() / 3 : bench::boxes; }
    int framesEach() const { return sphere ? 6 : 20; }

private:
    bench::LitScene scene;
    const std::vector<ofPoint> places = bench::boxPlaces();
    std::unique_ptr<ofVboMesh> sphere;
    GLuint program = 0;
    std::unique_ptr<bench::BareLitBoxes> bareBoxes;
    std::unique_ptr<bench::BareLitMesh> bareMesh;
};

class WebFrameBench : public ofBaseApp {
public:
    void setup() override { ofSetBackground(0, 0, 0); }

    void draw() override {
        // The layer's frames and the bare program's, in turn.
        const bool layerFrame = frame % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        if (lit) {
            lit->frame(layerFrame);
        } else if (meshes) {
            orbits->step();
            if (layerFrame)
                bench::moveAndDraw(*meshes, *orbits);
            else
                barePoints->frame(*orbits);
        } else if (layerFrame) {
            updateParticles(particles);
            drawParticles(particles);
        } else {
            webGl2.frame(plain);
        }
        ofFlushDrawing();  // what the renderer keeps back, drawn before the read-back waits for it
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (frame >= warmFrames) (layerFrame ? layer : baseline).push_back(ms);
        const int each = lit            ? lit->framesEach()
                         : meshes       ? meshFramesEach
                         : count > 4000 ? framesEachOfTheLargest
                                        : framesEach;
        if (++frame < warmFrames + 2 * each) return;
        std::printf("%s %d frames %d layer %.3f baseline %.3f\n",
                    lit      ? lit->kind()
                    : meshes ? "meshbench"
                             : "bench",
                    lit      ? lit->count()
                    : meshes ? meshPoints
                             : count,
                    each, median(layer), median(baseline));
        std::fflush(stdout);
        nextRow();
    }

private:
    // The next particle count, then the meshes, then the lit scenes, then the end.
    void nextRow() {
        layer.clear();
        baseline.clear();
        frame = 0;
        if (lit) {
            if (!lit->toMesh()) ofExit(0);
            return;
        }
        if (meshes) {
            meshes.reset();
            lit = std::make_unique<LitRows>();
            return;
        }
        const int counts[] = {400, 4000, 40000};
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
    WebGl2Particles webGl2;
    std::unique_ptr<bench::Orbits> orbits;
    std::unique_ptr<ofVboMesh> meshes;
    std::unique_ptr<BarePoints> barePoints;
    std::unique_ptr<LitRows> lit;
    std::vector<double> layer, baseline;
    int frame = 0;
};

}  // namespace

int main() {
    ofSetupWindow(width, height, OF_MODE_WINDOW);
    ofStartApp(new WebFrameBench);
}
