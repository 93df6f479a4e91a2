#include "ofMesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../platform/platformGlFunctions.h"
#include "ofColorUnit.h"
#include "ofGl.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofTexturedQuads.h"

namespace {

GLenum glModeOf(ofPrimitiveMode mode) {
    switch (mode) {
        case OF_PRIMITIVE_POINTS:
            return GL_POINTS;
        case OF_PRIMITIVE_LINES:
            return GL_LINES;
        case OF_PRIMITIVE_LINE_STRIP:
            return GL_LINE_STRIP;
        case OF_PRIMITIVE_TRIANGLES:
            return GL_TRIANGLES;
        case OF_PRIMITIVE_TRIANGLE_STRIP:
            return GL_TRIANGLE_STRIP;
        case OF_PRIMITIVE_TRIANGLE_FAN:
            return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
}

bool isMode(int mode) { return mode >= OF_PRIMITIVE_POINTS && mode <= OF_PRIMITIVE_TRIANGLE_FAN; }

// A byte offset into the bound buffer, as the pointer OpenGL's array calls take.
const void* atByte(std::size_t offset) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)); }

// Where one draw takes a bounded number of client-array bytes, larger meshes of separate points, lines or triangles
// are drawn in parts of whole primitives that fit; strips, fans and indexed meshes cannot be cut so and are drawn
// only if they fit.
bool cutsIntoParts(ofPrimitiveMode mode) {
    return mode == OF_PRIMITIVE_POINTS || mode == OF_PRIMITIVE_LINES || mode == OF_PRIMITIVE_TRIANGLES;
}

}  // namespace

ofPrimitiveMode ofMesh::modeOrTriangles(ofPrimitiveMode mode) {
    if (isMode(mode)) return mode;
    ofLogf(OF_ERROR, "ofMesh: %d is no primitive mode; the mesh makes triangles", static_cast<int>(mode));
    return OF_PRIMITIVE_TRIANGLES;
}

void ofMesh::setMode(ofPrimitiveMode mode) {
    if (!isMode(mode)) {
        ofLogf(OF_ERROR, "ofMesh::setMode: %d is no primitive mode; the mode stays as it was", static_cast<int>(mode));
        return;
    }
    primitiveMode = mode;
}

void ofMesh::addVertex(const ofPoint& vertex) {
    positions.insert(positions.end(), {vertex.x, vertex.y, vertex.z});
    changed();
}

void ofMesh::addVertices(const std::vector<ofPoint>& vertices) {
    positions.reserve(positions.size() + 3 * vertices.size());
    for (const ofPoint& vertex : vertices) positions.insert(positions.end(), {vertex.x, vertex.y, vertex.z});
    changed();
}

void ofMesh::setVertex(int index, const ofPoint& vertex) {
    if (index < 0 || index >= getNumVertices()) {
        ofLogf(OF_ERROR, "ofMesh::setVertex: %d is no vertex of the %d", index, getNumVertices());
        return;
    }
    float* at = &positions[3 * static_cast<std::size_t>(index)];
    at[0] = vertex.x;
    at[1] = vertex.y;
    at[2] = vertex.z;
    valuesChanged();
}

ofPoint ofMesh::getVertex(int index) const {
    if (index < 0 || index >= getNumVertices()) {
        ofLogf(OF_ERROR, "ofMesh::getVertex: %d is no vertex of the %d", index, getNumVertices());
        return ofPoint();
    }
    const float* at = &positions[3 * static_cast<std::size_t>(index)];
    return ofPoint(at[0], at[1], at[2]);
}

void ofMesh::addColor(const ofColor& color) {
    using sparkfield::unitComponent;
    colours.insert(colours.end(),
                   {unitComponent(color.r), unitComponent(color.g), unitComponent(color.b), unitComponent(color.a)});
    changed();
}

void ofMesh::addColors(const std::vector<ofColor>& colors) {
    colours.reserve(colours.size() + 4 * colors.size());
    for (const ofColor& color : colors) addColor(color);
}

void ofMesh::addTexCoord(float u, float v) {
    texCoords.insert(texCoords.end(), {u, v});
    changed();
}

void ofMesh::addIndex(unsigned index) {
    indices.push_back(index);
    changed();
}

void ofMesh::addIndices(const std::vector<unsigned>& more) {
    indices.insert(indices.end(), more.begin(), more.end());
    changed();
}

void ofMesh::clear() {
    positions.clear();
    colours.clear();
    texCoords.clear();
    indices.clear();
    changed();
}

// Once after each change: what the draw may use, said once.
bool ofMesh::check() const {
    if (checked) return indicesInside;
    checked = true;
    const int vertices = getNumVertices();
    useColours = getNumColors() == vertices;
    if (!colours.empty() && !useColours)
        ofLogf(OF_ERROR, "ofMesh::draw: %d colours for %d vertices; the mesh is drawn without them", getNumColors(),
               vertices);
    useTexCoords = getNumTexCoords() == vertices;
    if (!texCoords.empty() && !useTexCoords)
        ofLogf(OF_ERROR, "ofMesh::draw: %d texture coordinates for %d vertices; the mesh is drawn without them",
               getNumTexCoords(), vertices);
    indicesInside = true;
    for (const unsigned index : indices)
        if (index >= static_cast<unsigned>(vertices)) {
            ofLogf(OF_ERROR, "ofMesh::draw: index %u is past the last of %d vertices; the mesh is not drawn", index,
                   vertices);
            indicesInside = false;
            break;
        }
    return indicesInside;
}

ofMesh::Buffers::~Buffers() { release(); }

ofMesh::Buffers& ofMesh::Buffers::operator=(const Buffers& other) {
    if (this != &other) release();  // the data is copied: this mesh uploads it again
    return *this;
}

ofMesh::Buffers::Buffers(Buffers&& other) noexcept
    : used(other.used),
      stale(std::exchange(other.stale, true)),
      vertices(std::exchange(other.vertices, 0u)),
      indices(std::exchange(other.indices, 0u)) {}

ofMesh::Buffers& ofMesh::Buffers::operator=(Buffers&& other) noexcept {
    if (this == &other) return *this;
    release();
    if (used) {
        stale = std::exchange(other.stale, true);
        vertices = std::exchange(other.vertices, 0u);
        indices = std::exchange(other.indices, 0u);
    }
    return *this;
}

void ofMesh::Buffers::release() {
    if ((vertices || indices) && sparkfield::platformGlContextCurrent()) {
        if (vertices) glDeleteBuffers(1, &vertices);
        if (indices) glDeleteBuffers(1, &indices);
    }
    vertices = indices = 0;
    stale = true;
}

void ofMesh::draw() const {
    if (positions.empty() || !ofHasWindow("ofMesh::draw") || !check()) return;
    sparkfield::ofEndTexturing();
    drawArrays();
}

void ofMesh::draw(const ofImage& image) const {
    if (positions.empty() || !ofHasWindow("ofMesh::draw") || !check() || !image.bind()) return;
    sparkfield::ofBeginTexturing();
    if (useTexCoords) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    drawArrays();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void ofMesh::drawArrays() const {
    if constexpr (!sparkfield::ofGl.wideLines) {
        static bool wideLinesSaid = false;
        const bool lines = primitiveMode == OF_PRIMITIVE_LINES || primitiveMode == OF_PRIMITIVE_LINE_STRIP;
        if (lines && ofCurrentStyle().lineWidth > 1.0f && !std::exchange(wideLinesSaid, true))
            ofLogf(OF_WARNING, "ofMesh::draw: %s draws a mesh's lines one pixel wide, whatever ofSetLineWidth says",
                   sparkfield::ofGl.name);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    if (useColours) glEnableClientState(GL_COLOR_ARRAY);
    if (gpu.used && sparkfield::ofGlHasBuffers()) {
        drawFromBuffers();
    } else {
        drawFromClientArrays();
    }
    if (useColours) {
        glDisableClientState(GL_COLOR_ARRAY);
        // OpenGL leaves the current colour undefined after a colour array: the style's is set again.
        ofSetColorRGBA(ofCurrentStyle().color);
    }
}

void ofMesh::drawFromClientArrays() const {
    // A GL that draws no indices draws an indexed mesh with its vertices laid out in index order.
    if (!sparkfield::ofGl.indexedDrawing && !indices.empty()) {
        if (unrolledStale) unroll();
        drawFrom(unrolled.positions.data(), unrolled.colours.data(), unrolled.texCoords.data(), getNumIndices(),
                 nullptr, 0);
    } else {
        drawFrom(positions.data(), colours.data(), texCoords.data(), getNumVertices(), indices.data(), getNumIndices());
    }
}

// The vertices' values in one buffer. Where the GL can, the positions, colours and texture coordinates lie one block
// after another, as the mesh keeps them (no copy), the indices in a buffer of their own. Otherwise they are
// interleaved a vertex at a time, and laid out in index order where the GL draws no indices.
void ofMesh::drawFromBuffers() const {
    using sparkfield::ofGl;
    if (!gpu.vertices) glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    if (gpu.stale) upload();
    const bool byIndex = !indices.empty();
    const int drawn = byIndex && !ofGl.indexedDrawing ? getNumIndices() : getNumVertices();
    GLsizei stride = 0;
    std::size_t colourAt = positions.size() * sizeof(float);
    std::size_t texCoordAt = colourAt + (useColours ? colours.size() * sizeof(float) : 0);
    if constexpr (!ofGl.arraysInBlocks) {
        stride = static_cast<GLsizei>(sizeof(float)) * (3 + (useColours ? 4 : 0) + (useTexCoords ? 2 : 0));
        colourAt = 3 * sizeof(float);
        texCoordAt = colourAt + (useColours ? 4 * sizeof(float) : 0);
    }
    glVertexPointer(3, GL_FLOAT, stride, atByte(0));
    if (useColours) glColorPointer(4, GL_FLOAT, stride, atByte(colourAt));
    if (useTexCoords) glTexCoordPointer(2, GL_FLOAT, stride, atByte(texCoordAt));
    if (ofGl.indexedDrawing && byIndex) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glDrawElements(glModeOf(primitiveMode), getNumIndices(), GL_UNSIGNED_INT, atByte(0));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    } else {
        glDrawArrays(glModeOf(primitiveMode), 0, drawn);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Into the bound vertex buffer (and the index buffer), in the layout drawFromBuffers reads.
void ofMesh::upload() const {
    using sparkfield::ofGl;
    const auto bytes = [](const std::vector<float>& values) { return values.size() * sizeof(float); };
    if constexpr (!ofGl.arraysInBlocks) {
        uploadInterleaved();
    } else {
        const std::size_t colourBytes = useColours ? bytes(colours) : 0;
        const std::size_t texCoordBytes = useTexCoords ? bytes(texCoords) : 0;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes(positions) + colourBytes + texCoordBytes), nullptr,
                     GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes(positions)), positions.data());
        if (colourBytes)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes(positions)),
                            static_cast<GLsizeiptr>(colourBytes), colours.data());
        if (texCoordBytes)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes(positions) + colourBytes),
                            static_cast<GLsizeiptr>(texCoordBytes), texCoords.data());
    }
    if (ofGl.indexedDrawing && !indices.empty()) {
        if (!gpu.indices) glGenBuffers(1, &gpu.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                     indices.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    gpu.stale = false;
}

// Interleaved a vertex at a time, in index order where the GL draws no indices.
void ofMesh::uploadInterleaved() const {
    const bool byIndex = !sparkfield::ofGl.indexedDrawing && !indices.empty();
    if (byIndex && unrolledStale) unroll();
    const std::vector<float>& from = byIndex ? unrolled.positions : positions;
    const std::vector<float>& fromColours = byIndex ? unrolled.colours : colours;
    const std::vector<float>& fromTexCoords = byIndex ? unrolled.texCoords : texCoords;
    static std::vector<float> interleaved;  // kept between uploads
    interleaved.clear();
    for (std::size_t vertex = 0; vertex < from.size() / 3; ++vertex) {
        interleaved.insert(interleaved.end(), &from[3 * vertex], &from[3 * vertex] + 3);
        if (useColours) interleaved.insert(interleaved.end(), &fromColours[4 * vertex], &fromColours[4 * vertex] + 4);
        if (useTexCoords)
            interleaved.insert(interleaved.end(), &fromTexCoords[2 * vertex], &fromTexCoords[2 * vertex] + 2);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_DYNAMIC_DRAW);
}

void ofMesh::drawFrom(const float* vertexData, const float* colourData, const float* texCoordData, int vertices,
                      const unsigned* indexData, int indexCount) const {
    int part = vertices;
    const std::size_t limit = sparkfield::ofGl.clientArrayBytes;
    const std::size_t bytesPerVertex = 4 * (3 + (useColours ? 4 : 0) + (useTexCoords ? 2 : 0));
    if (limit && vertices * bytesPerVertex > limit) {
        if (!cutsIntoParts(primitiveMode)) {
            if (std::exchange(tooLargeSaid, true)) return;
            ofLogf(OF_ERROR,
                   "ofMesh::draw: in the browser a strip or fan draws up to %zu vertices; this one has %d and is "
                   "not drawn",
                   limit / bytesPerVertex, vertices);
            return;
        }
        part = static_cast<int>(limit / bytesPerVertex) / 6 * 6;  // whole points, lines and triangles
    }
    for (int first = 0; first < vertices; first += part) {
        const auto at = static_cast<std::size_t>(first);
        glVertexPointer(3, GL_FLOAT, 0, vertexData + 3 * at);
        if (useColours) glColorPointer(4, GL_FLOAT, 0, colourData + 4 * at);
        if (useTexCoords) glTexCoordPointer(2, GL_FLOAT, 0, texCoordData + 2 * at);
        if (indexData)
            glDrawElements(glModeOf(primitiveMode), indexCount, GL_UNSIGNED_INT, indexData);
        else
            glDrawArrays(glModeOf(primitiveMode), 0, std::min(part, vertices - first));
    }
}

void ofMesh::unroll() const {
    unrolled.positions.clear();
    unrolled.colours.clear();
    unrolled.texCoords.clear();
    for (const unsigned index : indices) {
        const auto copy = [index](const std::vector<float>& from, std::vector<float>& to, std::size_t size) {
            const std::size_t at = static_cast<std::size_t>(index) * size;
            if (from.size() >= at + size) to.insert(to.end(), &from[at], &from[at] + size);
        };
        copy(positions, unrolled.positions, 3);
        copy(colours, unrolled.colours, 4);
        copy(texCoords, unrolled.texCoords, 2);
    }
    unrolledStale = false;
}
