// What lit 3-D costs on the programmable renderer, against bare OpenGL 3.3 drawing the same buffers: 10 000 boxes a
// frame (ofDrawBox each, against one instanced draw of a box's buffers) and a mesh of 1 048 576 triangles (an
// ofVboMesh, against the same buffers drawn once), under one light from afar. The bare program draws through the
// layer's own lit shader (the same shading work; what differs is what the layer does around it), and again through a
// shader of its own that lights alike for this one light alone (what the layer's lights in general cost).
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
out vec3 eye;
void main() {
    vec4 placed = view * vec4(position + offset, 1.0);
    gl_Position = projection * placed;
    turned = mat3(view) * normal;
    eye = placed.xyz;
}
)";
// The layer's lighting for one light from afar and its default material: the scene's ambient light, the light's
// diffuse light and its (Blinn's) highlight, none for a material without specular colour.
const char* const fragmentStage = R"(#version 330
uniform vec3 toLight;
uniform vec4 colour;
uniform vec3 specular;
uniform float shininess;
in vec3 turned;
in vec3 eye;
out vec4 lit;
void main() {
    vec3 n = normalize(turned);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 shine = vec3(0.0);
    if (diffuse > 0.0) {
        float halfway = max(dot(n, normalize(toLight + normalize(-eye))), 0.0);
        shine = (shininess > 0.0 ? pow(halfway, shininess) : 1.0) * specular;
    }
    lit = vec4(colour.rgb * (0.2 + diffuse) + shine, colour.a);
}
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

// A mesh's positions and normals in buffers of their own (at attributes 0 and `normalPlace`), and its indices.
struct BareMesh {
    GLuint vertexArray = 0, positions = 0, normals = 0, indices = 0;
    GLsizei count = 0;
    BareMesh(const ofMesh& mesh, GLuint normalPlace) {
        std::vector<float> p, n;
        for (int k = 0; k < mesh.getNumVertices(); ++k) {
            const ofPoint v = mesh.getVertex(k), m = mesh.getNormal(k);
            p.insert(p.end(), {v.x, v.y, v.z});
            n.insert(n.end(), {m.x, m.y, m.z});
        }
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        for (const auto& [buffer, values, place] : {std::tuple{&positions, &p, 0u}, {&normals, &n, normalPlace}}) {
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

// A uniform of the program in use, by name, as a bare program sets it.
GLint at(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

// The layer's own lit program, the one its last draw went through, set up by hand for one light from afar (towards
// `toLight` in the eye's space) and the default material, as the layer sets it.
void beginLayersShader(GLuint program, const ofMatrix4x4& projection, const ofPoint& toLight) {
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    glUniformMatrix4fv(at(program, "projectionMatrix"), 1, GL_FALSE, projection.m);
    glUniform1i(at(program, "lightCount"), 1);
    glUniform1i(at(program, "materialFromColor"), 1);
    glUniform4f(at(program, "globalAmbient"), 0.2f, 0.2f, 0.2f, 1.0f);
    glUniform4f(at(program, "material.emission"), 0, 0, 0, 1);
    glUniform4f(at(program, "material.specular"), 0, 0, 0, 1);
    glUniform1f(at(program, "material.shininess"), 0);
    glUniform4f(at(program, "lights[0].position"), toLight.x, toLight.y, toLight.z, 0);
    glUniform4f(at(program, "lights[0].ambient"), 0, 0, 0, 1);
    glUniform4f(at(program, "lights[0].diffuse"), 1, 1, 1, 1);
    glUniform4f(at(program, "lights[0].specular"), 1, 1, 1, 1);
    glUniform1f(at(program, "lights[0].spotCosCutoff"), -1);
    glUniform1f(at(program, "lights[0].constantAttenuation"), 1);
    glVertexAttrib4f(1, 0.4f, 0.6f, 0.9f, 1.0f);
    glVertexAttrib2f(2, 0, 0);
}

// The upper left 3 x 3 of a model-view that only moves and scales evenly: the normal matrix, but for its length.
void turningOf(const ofMatrix4x4& modelView, float* columns) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) columns[3 * c + r] = modelView.m[4 * c + r];
}

void table() {
    std::printf("Lit 3-D on the programmable renderer against bare OpenGL 3.3, median of interleaved frames\n\n");
    std::printf("| drawn | count | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    ofCamera camera;
    ofLight sun;
    sun.setDirectional();
    sun.setDirection({-0.3f, -0.5f, -1.0f});
    const ofPoint toLight = ofPoint(0.3f, 0.5f, 1.0f).normalized();
    const ofMatrix4x4 view = camera.getViewMatrix(), projection = camera.getProjectionMatrix();
    const GLuint ownProgram = linkedProgram();
    const auto beginOwnShader = [&] {
        glEnable(GL_DEPTH_TEST);
        glUseProgram(ownProgram);
        glUniformMatrix4fv(at(ownProgram, "view"), 1, GL_FALSE, view.m);
        glUniformMatrix4fv(at(ownProgram, "projection"), 1, GL_FALSE, projection.m);
        glUniform3f(at(ownProgram, "toLight"), toLight.x, toLight.y, toLight.z);
        glUniform4f(at(ownProgram, "colour"), 0.4f, 0.6f, 0.9f, 1.0f);
        glUniform3f(at(ownProgram, "specular"), 0.0f, 0.0f, 0.0f);
        glUniform1f(at(ownProgram, "shininess"), 0.0f);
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
    // The program the layer's last draw went through.
    const auto layersProgram = [] {
        ofFlushDrawing();
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return static_cast<GLuint>(program);
    };

    const std::vector<ofPoint> places = boxPlaces();
    const auto layerBoxes = [&] {
        layerScene([&] {
            for (const ofPoint& place : places) ofDrawBox(place, boxSide);
        });
    };
    layerBoxes();
    const GLuint layersInstancesProgram = layersProgram();
    // The box's positions and normals at the places of both shaders' (the layer's normal at 3, the other's at 1),
    // and each frame the boxes' places: for the layer's shader each one's model-view and normal matrix, as the layer
    // hands them over (attributes 4 to 10); for the other, its offset (attribute 2).
    const ofMesh boxMesh = ofMesh::box(boxSide, boxSide, boxSide);
    BareMesh box(boxMesh, 3), ownBox(boxMesh, 1);
    GLuint instances = 0, offsets = 0;
    glGenBuffers(1, &instances);
    glGenBuffers(1, &offsets);
    glBindVertexArray(box.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    constexpr GLsizei instanceStride = 25 * sizeof(float);
    for (GLuint column = 0; column < 7; ++column) {
        glEnableVertexAttribArray(4 + column);
        const std::size_t offset = column < 4 ? 4 * column : 16 + 3 * (column - 4);
        glVertexAttribPointer(4 + column, column < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        glVertexAttribDivisor(4 + column, 1);
    }
    glBindVertexArray(ownBox.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, offsets);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    std::vector<float> packed;
    compareRow(
        "ofDrawBox lit / one instanced draw, the layer's shader", boxes, layerBoxes,
        [&] {
            // The places uploaded each frame, as the layer takes them each frame.
            packed.clear();
            for (const ofPoint& place : places) {
                ofMatrix4x4 modelView = view;
                modelView.translate(place.x, place.y, place.z);
                float turning[9];
                turningOf(modelView, turning);
                packed.insert(packed.end(), modelView.m, modelView.m + 16);
                packed.insert(packed.end(), turning, turning + 9);
            }
            beginLayersShader(layersInstancesProgram, projection, toLight);
            glBindVertexArray(box.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, box.count, GL_UNSIGNED_INT, nullptr, boxes);
            bareEnd();
        },
        30);
    compareRow(
        "ofDrawBox lit / one instanced draw, a shader lighting alike", boxes, layerBoxes,
        [&] {
            packed.clear();
            for (const ofPoint& place : places) packed.insert(packed.end(), {place.x, place.y, place.z});
            beginOwnShader();
            glBindVertexArray(ownBox.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, offsets);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, ownBox.count, GL_UNSIGNED_INT, nullptr, boxes);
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
    const auto layerSphere = [&] { layerScene([&] { sphere.draw(); }); };
    layerSphere();
    const GLuint layersMeshProgram = layersProgram();
    BareMesh bareSphere(sphere, 3), ownSphere(sphere, 1);
    compareRow(
        "an ofVboMesh of a million triangles lit / the same buffers, the layer's shader", sphere.getNumIndices() / 3,
        layerSphere,
        [&] {
            beginLayersShader(layersMeshProgram, projection, toLight);
            float turning[9];
            turningOf(view, turning);
            glUniformMatrix4fv(at(layersMeshProgram, "modelViewMatrix"), 1, GL_FALSE, view.m);
            glUniformMatrix4fv(at(layersMeshProgram, "modelViewProjectionMatrix"), 1, GL_FALSE, (projection * view).m);
            glUniformMatrix3fv(at(layersMeshProgram, "normalMatrix"), 1, GL_FALSE, turning);
            glBindVertexArray(bareSphere.vertexArray);
            glDrawElements(GL_TRIANGLES, bareSphere.count, GL_UNSIGNED_INT, nullptr);
            bareEnd();
        },
        10);
    compareRow(
        "an ofVboMesh of a million triangles lit / the same buffers, a shader lighting alike",
        sphere.getNumIndices() / 3, layerSphere,
        [&] {
            beginOwnShader();
            glBindVertexArray(ownSphere.vertexArray);
            glVertexAttrib3f(2, 0, 0, 0);
            glDrawElements(GL_TRIANGLES, ownSphere.count, GL_UNSIGNED_INT, nullptr);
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
