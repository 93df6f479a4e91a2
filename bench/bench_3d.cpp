// What lit 3-D costs on the programmable renderer, against bare OpenGL 3.3 drawing the same buffers: 10 000 boxes a
// frame (ofDrawBox each, against one instanced draw of a box's buffers) and a mesh of 1 048 576 triangles (an
// ofVboMesh, against the same buffers drawn once), under one light from afar. The bare program draws through the
// layer's own lit shader (the same shading work; what differs is what the layer does around it), and again through a
// shader of its own that lights alike for this one light alone (what the layer's lights in general cost).
#include <GL/glew.h>
#include <sparkfield/runner/ofRunner.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "BareLit.h"
#include "FrameComparison.h"
#include "support/GlWindow.h"

namespace {

using namespace bench;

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

// Bare: through the shader above, the boxes' offsets uploaded each frame (attribute 2), or the mesh drawn once.
void beginOwnShader(GLuint program, const LitScene& scene) {
    const ofPoint& toLight = scene.toLight;
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    glUniformMatrix4fv(uniformAt(program, "view"), 1, GL_FALSE, scene.camera.getViewMatrix().m);
    glUniformMatrix4fv(uniformAt(program, "projection"), 1, GL_FALSE, scene.camera.getProjectionMatrix().m);
    glUniform3f(uniformAt(program, "toLight"), toLight.x, toLight.y, toLight.z);
    glUniform4f(uniformAt(program, "colour"), 0.4f, 0.6f, 0.9f, 1.0f);
    glUniform3f(uniformAt(program, "specular"), 0.0f, 0.0f, 0.0f);
    glUniform1f(uniformAt(program, "shininess"), 0.0f);
}

void table() {
    std::printf("Lit 3-D on the programmable renderer against bare OpenGL 3.3, median of interleaved frames\n\n");
    std::printf("| drawn | count | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    LitScene scene;
    const GLuint ownProgram = linkedProgram();

    const std::vector<ofPoint> places = boxPlaces();
    const auto layerBoxes = [&] {
        scene.draw([&] {
            for (const ofPoint& place : places) ofDrawBox(place, boxSide);
        });
    };
    layerBoxes();
    BareLitBoxes bareBoxes(layersProgram());
    compareRow(
        "ofDrawBox lit / one instanced draw, the layer's shader", boxes, layerBoxes,
        [&] { bareBoxes.frame(scene, places); }, 30);
    BareMesh ownBox(ofMesh::box(boxSide, boxSide, boxSide), 1);
    GLuint offsets = 0;
    glGenBuffers(1, &offsets);
    glBindVertexArray(ownBox.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, offsets);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    std::vector<float> packed;
    compareRow(
        "ofDrawBox lit / one instanced draw, a shader lighting alike", boxes, layerBoxes,
        [&] {
            packed.clear();
            for (const ofPoint& place : places) packed.insert(packed.end(), {place.x, place.y, place.z});
            beginOwnShader(ownProgram, scene);
            glBindVertexArray(ownBox.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, offsets);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, ownBox.count, GL_UNSIGNED_INT, nullptr, boxes);
            endBare();
        },
        30);

    ofVboMesh sphere;
    addMillionTriangles(sphere);
    const auto layerSphere = [&] { scene.draw([&] { sphere.draw(); }); };
    layerSphere();
    BareLitMesh bareSphere(layersProgram(), sphere);
    compareRow(
        "an ofVboMesh of a million triangles lit / the same buffers, the layer's shader", sphere.getNumIndices() / 3,
        layerSphere, [&] { bareSphere.frame(scene); }, 10);
    const BareMesh ownSphere(sphere, 1);
    compareRow(
        "an ofVboMesh of a million triangles lit / the same buffers, a shader lighting alike",
        sphere.getNumIndices() / 3, layerSphere,
        [&] {
            beginOwnShader(ownProgram, scene);
            glBindVertexArray(ownSphere.vertexArray);
            glVertexAttrib3f(2, 0, 0, 0);
            glDrawElements(GL_TRIANGLES, ownSphere.count, GL_UNSIGNED_INT, nullptr);
            endBare();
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
