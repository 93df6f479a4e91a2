/*
 * Stores a mesh's data as flat arrays, floats for the vertices' values and unsigned integers for
 * the indices, and hands them to the renderer. Adding or clearing data drops the cached result of
 * check() and marks the renderer's buffer stale. The next draw runs check(), which settles what
 * may accompany the positions, and drawArrays() then takes one of two ways: it uploads a stale
 * buffer and draws from it, or passes pointers to the arrays for that one call.
 */
#include "ofMesh.h"

#include <cstddef>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofGlFeatures.h"
#include "../render/ofRendererInUse.h"
#include "ofColorUnit.h"
#include "ofGraphics.h"
#include "ofImage.h"

namespace {

sparkfield::ofPrimitive primitiveOf(ofPrimitiveMode mode) {
    using sparkfield::ofPrimitive;
    switch (mode) {
        case OF_PRIMITIVE_POINTS:
            return ofPrimitive::points;
        case OF_PRIMITIVE_LINES:
            return ofPrimitive::lines;
        case OF_PRIMITIVE_LINE_STRIP:
            return ofPrimitive::lineStrip;
        case OF_PRIMITIVE_TRIANGLES:
            return ofPrimitive::triangles;
        case OF_PRIMITIVE_TRIANGLE_STRIP:
            return ofPrimitive::triangleStrip;
        case OF_PRIMITIVE_TRIANGLE_FAN:
            return ofPrimitive::triangleFan;
    }
    // Reached for a value outside the enum; the constructors and setMode() already keep such
    // values out of primitiveMode.
    return ofPrimitive::triangles;
}

sparkfield::ofRenderer& renderer() { return sparkfield::ofRendererInUse(); }

// Takes the modes to be consecutive, from points to triangle fan. A mode added after the fan needs
// this upper bound moved, and a case in primitiveOf().
bool isMode(int mode) { return mode >= OF_PRIMITIVE_POINTS && mode <= OF_PRIMITIVE_TRIANGLE_FAN; }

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
    // Neither a new check nor an upload is needed, because the mode is no part of the buffer and
    // goes to the renderer with the draw call.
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
    // Three floats a vertex: vertex 2 starts at element 6 and fills 6, 7 and 8.
    float* at = &positions[3 * static_cast<std::size_t>(index)];
    at[0] = vertex.x;
    at[1] = vertex.y;
    at[2] = vertex.z;
    // The counts are as they were, so the cached check still holds and a fresh upload is enough.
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

void ofMesh::addNormal(const ofPoint& normal) {
    normals.insert(normals.end(), {normal.x, normal.y, normal.z});
    changed();
}

void ofMesh::addNormals(const std::vector<ofPoint>& more) {
    normals.reserve(normals.size() + 3 * more.size());
    for (const ofPoint& normal : more) normals.insert(normals.end(), {normal.x, normal.y, normal.z});
    changed();
}

ofPoint ofMesh::getNormal(int index) const {
    // The bound is the number of normals, which can differ from that of vertices while the mesh is
    // being built.
    if (index < 0 || index >= getNumNormals()) {
        ofLogf(OF_ERROR, "ofMesh::getNormal: %d is no normal of the %d", index, getNumNormals());
        return ofPoint();
    }
    const float* at = &normals[3 * static_cast<std::size_t>(index)];
    return ofPoint(at[0], at[1], at[2]);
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
    normals.clear();
    indices.clear();
    // The renderer's buffer is kept: a draw of the empty mesh returns early, and the next upload
    // is given the same handle.
    changed();
}

// Once after each change: what the draw may use, said once.
bool ofMesh::check() const {
    if (checked) return indicesInside;
    // Set before the tests, so that a mesh drawn many times reports a mismatch once and later
    // draws reuse the answer.
    checked = true;
    const int vertices = getNumVertices();
    // No colours at all also gives false here, but without an error: 0 colours for 4 vertices is
    // silent, 3 for 4 is reported.
    useColours = getNumColors() == vertices;
    if (!colours.empty() && !useColours)
        ofLogf(OF_ERROR, "ofMesh::draw: %d colours for %d vertices; the mesh is drawn without them", getNumColors(),
               vertices);
    useTexCoords = getNumTexCoords() == vertices;
    if (!texCoords.empty() && !useTexCoords)
        ofLogf(OF_ERROR, "ofMesh::draw: %d texture coordinates for %d vertices; the mesh is drawn without them",
               getNumTexCoords(), vertices);
    useNormals = getNumNormals() == vertices;
    if (!normals.empty() && !useNormals)
        ofLogf(OF_ERROR, "ofMesh::draw: %d normals for %d vertices; the mesh is drawn without them", getNumNormals(),
               vertices);
    indicesInside = true;
    // With 8 vertices, index 7 passes and index 8 stops the loop, so one line is logged however
    // many indices are wrong.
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

// The handle is not taken over, as two meshes would then release one buffer. `used` stays this
// mesh's own, which lets an ofVboMesh take an ofMesh's data and still draw from buffers.
ofMesh::Buffers& ofMesh::Buffers::operator=(const Buffers& other) {
    if (this != &other) release();  // the data is copied: this mesh uploads it again
    return *this;
}

// The source is left with handle 0 and marked stale, so its destructor cannot release the moved
// buffer, and it uploads anew if filled and drawn again.
ofMesh::Buffers::Buffers(Buffers&& other) noexcept
    : used(other.used), stale(std::exchange(other.stale, true)), handle(std::exchange(other.handle, 0u)) {}

ofMesh::Buffers& ofMesh::Buffers::operator=(Buffers&& other) noexcept {
    if (this == &other) return *this;
    release();
    // A mesh drawn from client arrays has no use for the buffer, so it stays with the source,
    // which releases it.
    if (used) {
        stale = std::exchange(other.stale, true);
        handle = std::exchange(other.handle, 0u);
    }
    return *this;
}

void ofMesh::Buffers::release() {
    // Also runs for meshes that were not uploaded, whose handle is 0, so the renderer has to
    // accept 0 here.
    renderer().releaseBuffer(handle);
    stale = true;
}

void ofMesh::draw() const {
    // check() comes last: its errors are said once per change, and would be used up by a draw that
    // had no window.
    if (positions.empty() || !ofHasWindow("ofMesh::draw") || !check()) return;
    drawArrays(false);
}

void ofMesh::draw(const ofImage& image) const {
    // The image is bound after the other tests, so a mesh that cannot be drawn leaves the bound
    // texture alone.
    if (positions.empty() || !ofHasWindow("ofMesh::draw") || !check() || !image.bind()) return;
    drawArrays(true);
}

void ofMesh::drawArrays(bool textured) const {
    // A mesh meant for buffers falls back to client arrays when the renderer keeps none.
    const bool fromBuffers = gpu.used && renderer().keepsBuffers();
    // Where the GL draws lines one pixel wide, the renderer widens the lines of a mesh in one colour drawn from its own
    // arrays, not those of its buffers, its indices or its vertices' colours.
    if constexpr (!sparkfield::ofGl.wideLines) {
        // Shared by all meshes, so the warning appears once in a run. The exchange stands last in
        // the condition, so the flag is set when a warning is really due.
        static bool wideLinesSaid = false;
        const bool lines = primitiveMode == OF_PRIMITIVE_LINES || primitiveMode == OF_PRIMITIVE_LINE_STRIP;
        if (lines && ofCurrentStyle().lineWidth > 1.0f && (fromBuffers || !indices.empty() || useColours) &&
            !std::exchange(wideLinesSaid, true))
            ofLogf(OF_WARNING,
                   "ofMesh::draw: %s draws the lines of a buffered, indexed or coloured mesh one pixel wide, "
                   "whatever ofSetLineWidth says",
                   sparkfield::ofGl.name);
    }
    if (!fromBuffers) {
        drawFromClientArrays(textured);
        return;
    }
    // Texture coordinates are uploaded even for an untextured draw, since the same buffer serves a
    // later textured one without another upload. Arrays that check() ruled out go as null.
    if (gpu.stale) {
        sparkfield::ofVertices vertices;
        vertices.positions = positions.data();
        vertices.dimensions = 3;
        vertices.count = getNumVertices();
        vertices.colours = useColours ? colours.data() : nullptr;
        vertices.texCoords = useTexCoords ? texCoords.data() : nullptr;
        vertices.normals = useNormals ? normals.data() : nullptr;
        vertices.indices = indices.empty() ? nullptr : indices.data();
        vertices.indexCount = getNumIndices();
        renderer().upload(gpu.handle, vertices);
        gpu.stale = false;
    }
    renderer().drawBuffer(primitiveOf(primitiveMode), gpu.handle, textured);
}

void ofMesh::drawFromClientArrays(bool textured) const {
    sparkfield::ofVertices vertices;
    vertices.positions = positions.data();
    vertices.dimensions = 3;
    vertices.count = getNumVertices();
    if (useColours) vertices.colours = colours.data();
    // Nothing is kept between calls here, so texture coordinates are passed just when this draw
    // uses them.
    if (useTexCoords && textured) vertices.texCoords = texCoords.data();
    if (useNormals) vertices.normals = normals.data();
    if (!indices.empty()) {
        vertices.indices = indices.data();
        vertices.indexCount = getNumIndices();
    }
    if (textured)
        renderer().drawTextured(primitiveOf(primitiveMode), vertices);
    else
        renderer().draw(primitiveOf(primitiveMode), vertices);
}
