#pragma once
/// @file
/// Meshes: vertices, with colours, texture coordinates, normals and indices where the program gives them, drawn in one
/// OpenGL call as points, lines or triangles, in window pixels like every shape and under the current transform. An
/// ofMesh is plain data on the CPU, handed to OpenGL from client arrays at each draw; an ofVboMesh keeps a copy in
/// OpenGL's buffers, uploaded again only after a change. Change either freely between draws.
/// Drawing checks a mesh once after each change: colours, texture coordinates or normals whose count is not the
/// vertices' are one OF_ERROR line and left out of the drawing; an index past the last vertex is one OF_ERROR line and
/// the mesh is not drawn (nothing is read out of bounds). A mesh of no vertices draws nothing. The browser's lines are
/// one pixel wide: the lines of a buffered, indexed or coloured mesh drawn wider say so once.
#include <vector>

#include "../core/ofPoint.h"
#include "ofColor.h"

class ofImage;

/// What a mesh's vertices (taken in order, or in the order of its indices) make.
enum ofPrimitiveMode {
    OF_PRIMITIVE_POINTS,          ///< a square point at each vertex, ofSetPointSize pixels wide
    OF_PRIMITIVE_LINES,           ///< a line from each even vertex to the next
    OF_PRIMITIVE_LINE_STRIP,      ///< a line through all vertices in turn
    OF_PRIMITIVE_TRIANGLES,       ///< a triangle of each three vertices in turn
    OF_PRIMITIVE_TRIANGLE_STRIP,  ///< a triangle of each vertex and the two before it
    OF_PRIMITIVE_TRIANGLE_FAN,    ///< a triangle of the first vertex, each vertex and the one before it
};

/// \headerfile ofMesh.h <sparkfield/sparkfield.h>
/// A mesh: its mode, its vertices and, per vertex, colours and texture coordinates if any, and indices if any.
/// Without colours it is drawn in the current colour; with them, each vertex in its own (blending follows
/// ofEnableBlending). Points follow ofSetPointSize, lines ofSetLineWidth; triangles are filled whatever
/// ofOutlineShapes says. Meshes copy and move as values.
class ofMesh {
public:
    /// An empty mesh of `mode` (triangles by default; a value that is no mode is one OF_ERROR line and triangles).
    explicit ofMesh(ofPrimitiveMode mode = OF_PRIMITIVE_TRIANGLES) : primitiveMode(modeOrTriangles(mode)) {}

    /// What the vertices make from now on.
    void setMode(ofPrimitiveMode mode);
    /// What the vertices make.
    ofPrimitiveMode getMode() const { return primitiveMode; }

    /// Adds a vertex at `vertex` (x, y and z; z is depth, 0 on the window's plane).
    void addVertex(const ofPoint& vertex);
    /// Adds the vertices `vertices`, in order.
    void addVertices(const std::vector<ofPoint>& vertices);
    /// Moves vertex `index` to `vertex`; an index that is no vertex is one OF_ERROR line and changes nothing.
    void setVertex(int index, const ofPoint& vertex);
    /// The vertex `index`; (0, 0, 0) and one OF_ERROR line for an index that is no vertex.
    ofPoint getVertex(int index) const;
    /// Adds the colour of the next vertex without one (0-255, clamped; a component that is no number is 0, as
    /// for ofSetColor).
    void addColor(const ofColor& color);
    /// Adds the colours `colors`, in order.
    void addColors(const std::vector<ofColor>& colors);
    /// Adds the texture coordinates of the next vertex without them: fractions of the image it is drawn with, (0, 0)
    /// its top-left corner and (1, 1) its bottom-right one.
    void addTexCoord(float u, float v);
    /// Adds the normal of the next vertex without one: the direction its surface faces, which lighting and shaders
    /// (as `normal`) take; given at any length (the lighting normalises it).
    void addNormal(const ofPoint& normal);
    /// Adds the normals `normals`, in order.
    void addNormals(const std::vector<ofPoint>& normals);
    /// Adds the index of a vertex: with indices, the mesh takes its vertices in their order (a vertex may be used
    /// many times) instead of its own.
    void addIndex(unsigned index);
    /// Adds the indices `indices`, in order.
    void addIndices(const std::vector<unsigned>& indices);
    /// Removes every vertex, colour, texture coordinate and index; the mode stays.
    void clear();

    /// How many vertices the mesh has.
    int getNumVertices() const { return static_cast<int>(positions.size() / 3); }
    /// How many colours it has.
    int getNumColors() const { return static_cast<int>(colours.size() / 4); }
    /// How many texture coordinates it has.
    int getNumTexCoords() const { return static_cast<int>(texCoords.size() / 2); }
    /// How many normals it has.
    int getNumNormals() const { return static_cast<int>(normals.size() / 3); }
    /// The normal `index`; (0, 0, 0) and one OF_ERROR line for an index that is no normal.
    ofPoint getNormal(int index) const;
    /// How many indices it has.
    int getNumIndices() const { return static_cast<int>(indices.size()); }
    /// The indices, in order.
    const std::vector<unsigned>& getIndices() const { return indices; }

    /// Shapes of 3-D centred on the origin, as triangles with normals (facing out) and texture coordinates, wound
    /// counter-clockwise seen from outside. Sizes below 0 count as their size; `segments` (around) and `rings`
    /// (along) are clamped to 3..256 and 2..256, `iterations` to 0..6.
    /// A box `width` along x, `height` along y, `depth` along z, each face the whole texture.
    static ofMesh box(float width, float height, float depth);
    /// A sphere of `segments` around the y axis and `rings` from pole to pole, the texture wrapped once around
    /// (its top row at the north pole, +y).
    static ofMesh sphere(float radius, int segments = 20, int rings = 10);
    /// A sphere of an icosahedron's faces each split in four `iterations` times, normals from the centre.
    static ofMesh icosphere(float radius, int iterations = 2);
    /// A rectangle `width` along x and `height` along y, facing +z, of `columns` x `rows` squares.
    static ofMesh plane(float width, float height, int columns = 1, int rows = 1);
    /// A cylinder `height` along the y axis with its caps.
    static ofMesh cylinder(float radius, float height, int segments = 20);
    /// A cone `height` along the y axis, its point up, with its base.
    static ofMesh cone(float radius, float height, int segments = 20);
    /// A ring about the y axis (lying in the x-z plane), `radius` to the middle of its tube of `tubeRadius`.
    static ofMesh torus(float radius, float tubeRadius, int segments = 20, int tubeSegments = 12);

    /// Draws the mesh in one call, untextured (texture coordinates unused).
    void draw() const;
    /// Draws the mesh in one call with `image`'s texture at its texture coordinates, tinted by the vertices' colours
    /// or the current colour. An empty image draws nothing, as drawing it would.
    void draw(const ofImage& image) const;

protected:
    /// An empty mesh of `mode` whose data is drawn from OpenGL's buffers (`keptOnGpu`) or from client arrays.
    ofMesh(ofPrimitiveMode mode, bool keptOnGpu) : primitiveMode(modeOrTriangles(mode)), gpu(keptOnGpu) {}

private:
    // The renderer's buffer of a mesh kept on the GPU, made at its first draw. A copy of the mesh makes its own.
    class Buffers {
    public:
        explicit Buffers(bool used) : used(used) {}
        ~Buffers();
        Buffers(const Buffers& other) : used(other.used) {}
        Buffers& operator=(const Buffers& other);
        Buffers(Buffers&& other) noexcept;
        Buffers& operator=(Buffers&& other) noexcept;
        void release();

        bool used;
        bool stale = true;
        unsigned handle = 0;  // the renderer's
    };

    static ofPrimitiveMode modeOrTriangles(ofPrimitiveMode mode);
    // Counts changed: checked again at the next draw. Values changed: uploaded again.
    void changed() {
        checked = false;
        valuesChanged();
    }
    void valuesChanged() { gpu.stale = true; }
    bool check() const;
    void drawArrays(bool textured) const;
    void drawFromClientArrays(bool textured) const;

    ofPrimitiveMode primitiveMode;
    std::vector<float> positions;  // x, y, z a vertex
    std::vector<float> colours;    // red, green, blue, alpha a vertex, 0..1
    std::vector<float> texCoords;  // u, v a vertex
    std::vector<float> normals;    // x, y, z a vertex
    std::vector<unsigned> indices;
    mutable bool checked = false;
    mutable bool indicesInside = true;
    mutable bool useColours = false;
    mutable bool useTexCoords = false;
    mutable bool useNormals = false;
    mutable Buffers gpu{false};
};

/// \headerfile ofMesh.h <sparkfield/sparkfield.h>
/// A mesh kept in OpenGL's buffers: uploaded at its first draw and again only at the first draw after a change, so
/// that a mesh drawn many times, or changed and drawn once a frame, costs one upload at most. Its buffers are made
/// and let go with the window's OpenGL context, on its thread. Where OpenGL has no buffers it is drawn as an ofMesh.
class ofVboMesh : public ofMesh {
public:
    /// An empty mesh of `mode` (triangles by default).
    explicit ofVboMesh(ofPrimitiveMode mode = OF_PRIMITIVE_TRIANGLES) : ofMesh(mode, true) {}
    /// A mesh of `mesh`'s mode and data, kept in buffers.
    explicit ofVboMesh(const ofMesh& mesh) : ofVboMesh(mesh.getMode()) { ofMesh::operator=(mesh); }
};
