// What lit 3-D costs on the programmable renderer, against bare OpenGL 3.3 drawing the same picture with a lit
// shader of its own (one light from afar, as the layer's scene has it): 10 000 boxes a frame (ofDrawBox each, against
// one instanced draw of a box's buffers) and a mesh of 1 048 576 triangles (an ofVboMesh, against the same buffers
// drawn once).
#include <GL/glew.h>
#include <sparkfield/graphics/of3dShapes.h>
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofLight.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/runner/ofRunner.h>

#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "FrameComparison.h"
#include "support/GlWindow.h"

namespace {

using bench::compareRow;

constexpr int boxes = 10000;
constexpr float boxSide = 6.0f;

const char* const vertexStage = R"(#version 330
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 offset;  // a box at a time
uniform mat4 view;
uniform mat4 projection;
out vec3 turned;
void main() {
    gl_Position = projection * view * vec4(position + offset, 1.0);
    turned = mat3(view) * normal;
}
)";
const char* const fragmentStage = R"(#version 330
uniform vec3 toLight;
uniform vec4 colour;
in vec3 turned;
out vec4 lit;
void main() { lit = vec4(colour.rgb * (0.2 + max(dot(normalize(turned), toLight), 0.0)), colour.a); }
)";

GLuint linkedProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertexStage}, {GL_FRAGMENT_SHADER, fragmentStage}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// A mesh's positions and normals in buffers of their own, and its indices.
struct BareMesh {
    GLuint vertexArray = 0, positions = 0, normals = 0, indices = 0;
    GLsizei count = 0;
    explicit BareMesh(const ofMesh& mesh) {
        std::vector<float> p, n;
        for (int k = 0; k < mesh.getNumVertices(); ++k) {
            const ofPoint v = mesh.getVertex(k), m = mesh.getNormal(k);
            p.insert(p.end(), {v.x, v.y, v.z});
            n.insert(n.end(), {m.x, m.y, m.z});
        }
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        for (const auto& [buffer, values, place] : {std::tuple{&positions, &p, 0u}, {&normals, &n, 1u}}) {
            glGenBuffers(1, buffer);
            glBindBuffer(GL_ARRAY_BUFFER, *buffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values->size() * sizeof(float)), values->data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(place);
            glVertexAttribPointer(place, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        }
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.getIndices().size() * sizeof(unsigned)),
                     mesh.getIndices().data(), GL_STATIC_DRAW);
        count = static_cast<GLsizei>(mesh.getIndices().size());
        glBindVertexArray(0);
    }
};

// The boxes' places: a grid of 100 x 100 in the plane z = 0, filling the view.
std::vector<ofPoint> boxPlaces() {
    std::vector<ofPoint> places;
    for (int k = 0; k < boxes; ++k) places.emplace_back((k % 100 - 49.5f) * 12.0f, (k / 100 - 49.5f) * 7.0f, 0.0f);
    return places;
}

void table() {
    std::printf(
        "Lit 3-D on the programmable renderer against bare OpenGL 3.3 with a lit shader of its own, median of "
        "interleaved frames\n\n");
    std::printf("| drawn | count | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    ofCamera camera;
    ofLight sun;
    sun.setDirectional();
    sun.setDirection({-0.3f, -0.5f, -1.0f});
    const ofPoint toLight = ofPoint(0.3f, 0.5f, 1.0f).normalized();
    const GLuint program = linkedProgram();
    const auto bareBegin = [&](const ofMatrix4x4& view) {
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "view"), 1, GL_FALSE, view.m);
        glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, camera.getProjectionMatrix().m);
        glUniform3f(glGetUniformLocation(program, "toLight"), toLight.x, toLight.y, toLight.z);
        glUniform4f(glGetUniformLocation(program, "colour"), 0.4f, 0.6f, 0.9f, 1.0f);
    };
    const auto bareEnd = [] {
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_DEPTH_TEST);
    };
    const auto layerScene = [&](const std::function<void()>& draw) {
        ofEnableDepthTest();
        camera.begin();
        sun.enable();
        ofSetColorRGBA(102, 153, 230, 255);
        draw();
        sun.disable();
        camera.end();
        ofDisableDepthTest();
    };

    const std::vector<ofPoint> places = boxPlaces();
    BareMesh box(ofMesh::box(boxSide, boxSide, boxSide));
    GLuint offsets = 0;
    glGenBuffers(1, &offsets);
    glBindVertexArray(box.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, offsets);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    std::vector<float> packed;
    compareRow(
        "ofDrawBox lit / one instanced draw", boxes,
        [&] {
            layerScene([&] {
                for (const ofPoint& place : places) ofDrawBox(place, boxSide);
            });
        },
        [&] {
            // The places uploaded each frame, as the layer takes them each frame.
            packed.clear();
            for (const ofPoint& place : places) packed.insert(packed.end(), {place.x, place.y, place.z});
            bareBegin(camera.getViewMatrix());
            glBindVertexArray(box.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, offsets);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, box.count, GL_UNSIGNED_INT, nullptr, boxes);
            bareEnd();
        },
        30);

    // Eight spheres of 131 072 triangles in one mesh: 1 048 576.
    ofVboMesh sphere;
    for (int k = 0; k < 8; ++k) {
        const ofMesh part = ofMesh::sphere(80, 256, 256);
        const auto first = static_cast<unsigned>(sphere.getNumVertices());
        const ofPoint place((k % 4 - 1.5f) * 170.0f, (k / 4 - 0.5f) * 170.0f, 0.0f);
        for (int v = 0; v < part.getNumVertices(); ++v) {
            sphere.addVertex(part.getVertex(v) + place);
            sphere.addNormal(part.getNormal(v));
        }
        for (const unsigned index : part.getIndices()) sphere.addIndex(first + index);
    }
    BareMesh bareSphere(sphere);
    compareRow(
        "an ofVboMesh of a million triangles lit / the same buffers", sphere.getNumIndices() / 3,
        [&] { layerScene([&] { sphere.draw(); }); },
        [&] {
            bareBegin(camera.getViewMatrix());
            glBindVertexArray(bareSphere.vertexArray);
            glVertexAttrib3f(2, 0, 0, 0);
            glDrawElements(GL_TRIANGLES, bareSphere.count, GL_UNSIGNED_INT, nullptr);
            bareEnd();
        },
        10);
}

}  // namespace

int main() {
    ofSetRenderer(OF_RENDERER_PROGRAMMABLE);
    GlWindow window;
    ofSetupWindow(&window, bench::width, bench::height, OF_MODE_WINDOW);
    if (glewInit() != GLEW_OK) return 1;
    table();
    return 0;
}
