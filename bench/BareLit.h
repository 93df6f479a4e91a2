#pragma once
// Lit 3-D for the benchmarks, on the desktop and in the page: the layer's scene (10 000 boxes, a mesh of a million
// triangles, under a camera and one light from afar) and bare OpenGL drawing the same buffers through the layer's own
// lit shader, as a program draws through any shader: its uniforms set by name, its attributes where the layer binds
// them. Include after the GL header.
#include <sparkfield/graphics/of3dShapes.h>
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofLight.h>
#include <sparkfield/graphics/ofMesh.h>

#include <cstddef>
#include <functional>
#include <tuple>
#include <vector>

namespace bench {

constexpr int boxes = 10000;
constexpr float boxSide = 6.0f;

// The boxes' places: a grid of 100 x 100 in the plane z = 0, filling the view.
inline std::vector<ofPoint> boxPlaces() {
    std::vector<ofPoint> places;
    for (int k = 0; k < boxes; ++k) places.emplace_back((k % 100 - 49.5f) * 12.0f, (k / 100 - 49.5f) * 7.0f, 0.0f);
    return places;
}

// Eight spheres of 131 072 triangles in one mesh: 1 048 576.
inline void addMillionTriangles(ofMesh& mesh) {
    for (int k = 0; k < 8; ++k) {
        const ofMesh part = ofMesh::sphere(80, 256, 256);
        const auto first = static_cast<unsigned>(mesh.getNumVertices());
        const ofPoint place((k % 4 - 1.5f) * 170.0f, (k / 4 - 0.5f) * 170.0f, 0.0f);
        for (int v = 0; v < part.getNumVertices(); ++v) {
            mesh.addVertex(part.getVertex(v) + place);
            mesh.addNormal(part.getNormal(v));
        }
        for (const unsigned index : part.getIndices()) mesh.addIndex(first + index);
    }
}

// The layer's scene: a camera at its filling distance, the sun from the upper right behind it, a light blue.
struct LitScene {
    ofCamera camera;
    ofLight sun;
    const ofPoint toLight = ofPoint(0.3f, 0.5f, 1.0f).normalized();  // in the eye's space, the camera not turned
    LitScene() {
        sun.setDirectional();
        sun.setDirection(-toLight);
    }
    void draw(const std::function<void()>& what) {
        ofEnableDepthTest();
        camera.begin();
        sun.enable();
        ofSetColorRGBA(102, 153, 230, 255);
        what();
        sun.disable();
        camera.end();
        ofDisableDepthTest();
    }
};

// The program the layer's last draw went through.
inline GLuint layersProgram() {
    ofFlushDrawing();
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return static_cast<GLuint>(program);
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

inline GLint uniformAt(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

// The upper left 3 x 3 of a model-view that only moves and scales evenly: the normal matrix, but for its length.
inline void turningOf(const ofMatrix4x4& modelView, float* columns) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) columns[3 * c + r] = modelView.m[4 * c + r];
}

// The layer's lit `program` set up by hand for the scene's light and the default material, as the layer sets it.
inline void beginLayersShader(GLuint program, const LitScene& scene) {
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    const ofPoint& toLight = scene.toLight;
    glUniformMatrix4fv(uniformAt(program, "projectionMatrix"), 1, GL_FALSE, scene.camera.getProjectionMatrix().m);
    glUniform1i(uniformAt(program, "lightCount"), 1);
    glUniform1i(uniformAt(program, "materialFromColor"), 1);
    glUniform4f(uniformAt(program, "globalAmbient"), 0.2f, 0.2f, 0.2f, 1.0f);
    glUniform4f(uniformAt(program, "material.emission"), 0, 0, 0, 1);
    glUniform4f(uniformAt(program, "material.specular"), 0, 0, 0, 1);
    glUniform1f(uniformAt(program, "material.shininess"), 0);
    glUniform4f(uniformAt(program, "lights[0].position"), toLight.x, toLight.y, toLight.z, 0);
    glUniform4f(uniformAt(program, "lights[0].ambient"), 0, 0, 0, 1);
    glUniform4f(uniformAt(program, "lights[0].diffuse"), 1, 1, 1, 1);
    glUniform4f(uniformAt(program, "lights[0].specular"), 1, 1, 1, 1);
    glUniform1f(uniformAt(program, "lights[0].spotCosCutoff"), -1);
    glUniform1f(uniformAt(program, "lights[0].constantAttenuation"), 1);
    glVertexAttrib4f(1, 0.4f, 0.6f, 0.9f, 1.0f);
    glVertexAttrib2f(2, 0, 0);
}

inline void endBare() {
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

// Bare: the boxes as one instanced draw through the layer's program for instances, each frame each box's model-view
// and normal matrix uploaded (attributes 4 to 10, as the layer hands them over).
class BareLitBoxes {
public:
    explicit BareLitBoxes(GLuint program) : program(program), box(ofMesh::box(boxSide, boxSide, boxSide), 3) {
        glGenBuffers(1, &instances);
        glBindVertexArray(box.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        constexpr GLsizei stride = 25 * sizeof(float);
        for (GLuint column = 0; column < 7; ++column) {
            glEnableVertexAttribArray(4 + column);
            const std::size_t offset = column < 4 ? 4 * column : 16 + 3 * (column - 4);
            glVertexAttribPointer(4 + column, column < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            glVertexAttribDivisor(4 + column, 1);
        }
        glBindVertexArray(0);
    }

    void frame(const LitScene& scene, const std::vector<ofPoint>& places) {
        packed.clear();
        const ofMatrix4x4 view = scene.camera.getViewMatrix();
        for (const ofPoint& place : places) {
            ofMatrix4x4 modelView = view;
            modelView.translate(place.x, place.y, place.z);
            float turning[9];
            turningOf(modelView, turning);
            packed.insert(packed.end(), modelView.m, modelView.m + 16);
            packed.insert(packed.end(), turning, turning + 9);
        }
        beginLayersShader(program, scene);
        glBindVertexArray(box.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, box.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(places.size()));
        endBare();
    }

private:
    GLuint program;
    BareMesh box;
    GLuint instances = 0;
    std::vector<float> packed;
};

// Bare: a mesh's buffers drawn once through the layer's lit program.
class BareLitMesh {
public:
    BareLitMesh(GLuint program, const ofMesh& mesh) : program(program), buffers(mesh, 3) {}

    void frame(const LitScene& scene) {
        beginLayersShader(program, scene);
        const ofMatrix4x4 view = scene.camera.getViewMatrix();
        float turning[9];
        turningOf(view, turning);
        glUniformMatrix4fv(uniformAt(program, "modelViewMatrix"), 1, GL_FALSE, view.m);
        glUniformMatrix4fv(uniformAt(program, "modelViewProjectionMatrix"), 1, GL_FALSE,
                           (scene.camera.getProjectionMatrix() * view).m);
        glUniformMatrix3fv(uniformAt(program, "normalMatrix"), 1, GL_FALSE, turning);
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, buffers.count, GL_UNSIGNED_INT, nullptr);
        endBare();
    }

private:
    GLuint program;
    BareMesh buffers;
};

}  // namespace bench
