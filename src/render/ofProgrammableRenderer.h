#pragma once
// The renderer over shaders and buffers (OpenGL 3.3, in a core or a compatibility profile; WebGL 2, or WebGL 1 with
// GLSL ES 1.00): consecutive draws that share a state (texture, program, blending, line width, point size, depth,
// projection) go into one buffer and one draw call, their vertices moved by the model-view on the CPU so that a
// transform between them starts no new draw (under a program's own shader, whose vertex stage takes them as drawn, a
// new model-view does). The batch is drawn when the state changes, at a target's begin and end, a shader's begin and
// end, a read-back, a flush and the end of the frame. Large draws, and meshes with normals (lit where lighting is
// on, each pixel), go to OpenGL on their own, moved on the GPU; a kept mesh drawn again and again in one state (the
// 3-D shapes) goes as one draw of all its places (instanced). Where the context can be lost, it keeps what it needs
// to make everything again.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "ofGlRenderer.h"

namespace sparkfield {

class ofProgrammableRenderer : public ofGlRenderer {
public:
    // Whether the current context can take this renderer; where not, `why` says so.
    static bool runsOnThisContext(std::string& why);

    void beginContext() override;
    void setColour(float r, float g, float b, float a) override;
    void setBlending(bool on) override;
    void setBlendFunction(ofBlendFunction function) override;
    void setLineWidth(float width) override;
    void setPointSize(float size) override;
    void setRoundPoints(bool round) override;
    void setDepthTest(bool on) override;
    void setLighting(const ofLighting& lighting) override;
    void setProjection(const ofMatrix4x4& projection) override;
    void setModelView(const ofMatrix4x4& modelView) override;
    void setViewport(int x, int y, int width, int height) override;
    void setClip(int x, int y, int width, int height) override;
    void setCoverageOnly(bool on) override;
    void beginFrame(bool intoFrontBuffer) override;
    void clear(float r, float g, float b, float a) override;
    void submitFrame() override;
    void readWindow(int x, int y, int width, int height, unsigned char* rgba) override;
    void uploadTexture(unsigned& handle, int width, int height, ofTexels format, const void* texels) override;
    void setTextureSmoothing(unsigned handle, bool smooth) override;
    void bindTexture(unsigned handle) override;
    void setTextureUnit(int unit) override;
    void releaseTexture(unsigned& handle) override;
    void drawInto(unsigned target) override;
    void resolveTarget(unsigned target) override;
    void clearTarget(unsigned target, float r, float g, float b, float a) override;
    void bindTarget(unsigned target) override;
    void readTarget(unsigned target, unsigned char* rgba) override;
    void useProgram(unsigned program) override;
    void releaseProgram(unsigned& program) override;
    void setUniform(unsigned program, int location, const float* values, int count) override;
    void setUniform(unsigned program, int location, int value) override;
    void setUniformMatrix(unsigned program, int location, const float* columnMajor) override;
    bool drawsBitmaps() override { return false; }
    void beginBitmaps() override {}
    void endBitmaps() override {}
    bool startBitmapLine(float, float, float&) override { return false; }
    void drawBitmap(int, const unsigned char*, float) override {}
    void draw(ofPrimitive primitive, const ofVertices& vertices) override;
    void drawTextured(ofPrimitive primitive, const ofVertices& vertices) override;
    bool keepsBuffers() override { return true; }
    void upload(unsigned& handle, const ofVertices& vertices) override;
    void drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) override;
    void releaseBuffer(unsigned& handle) override;
    void flush() override;

    // The context was taken away and is given back empty (the browser's): everything the renderer made in it is made
    // again from what it kept, under the same handles (a target's pixels cleared), and one line says so.
    void restoreContext();
    // How many draw calls went to OpenGL since the context began (for the benchmarks and the tests).
    long drawCalls() const { return calls; }

protected:
    std::string preparedSource(bool vertex, const std::string& source) override;
    void bindAttributes(unsigned program) override;

private:
    // A vertex as the batch keeps it: its colour in bytes, which the GL reads as 0..1.
    struct Vertex {
        float x, y, z;
        unsigned char rgba[4];
        float u, v;
    };
    // What a batch is drawn as.
    enum class Kind { triangles, lines, points };
    // The state a batch is drawn in; a draw in another state starts a new batch.
    struct State {
        Kind kind = Kind::triangles;
        unsigned texture = 0;
        unsigned program = 0;
        bool blending = false;
        ofBlendFunction blendFunction;
        float pointSize = 1.0f;
        float lineWidth = 1.0f;
        bool coverageOnly = false;
        bool roundPoints = false;
        bool depthTest = false;
        bool lit = false;  // drawn with normals while lighting is on
        bool operator==(const State& other) const;
    };
    // Where a program's uniforms of the layer are (-1 for those it has not got).
    struct Uniforms {
        int projection = -1, modelView = -1, modelViewProjection = -1, pointSize = -1, texture = -1, coverage = -1,
            roundPoints = -1, normalMatrix = -1, lightCount = -1;
        std::vector<int> lighting;      // where the program has lights: the rest of what applyLighting sets
        mutable long lightingSet = -1;  // the change of the lighting the program's uniforms hold
    };
    // Where a buffer's colours, texture coordinates and normals lie after its positions (0: none).
    struct Blocks {
        std::size_t colourAt = 0, texCoordAt = 0, normalAt = 0;
    };
    // A mesh kept in OpenGL: its buffers, where its arrays lie, and what a draw takes; where the context can be lost,
    // its blocks and indices as uploaded.
    // A place a kept mesh is drawn at, as its instance's attributes carry it.
    struct Instance {
        ofMatrix4x4 modelView;
        float normalMatrix[9];
        float rgba[4];
    };
    // Draws of one kept mesh in one state, one after another, waiting to go to OpenGL as one.
    struct Repeats {
        unsigned buffer = 0;
        ofPrimitive primitive = ofPrimitive::triangles;
        State state;
        std::vector<Instance> instances;
    };
    // The renderer's own fragment stages, and a program of one of them, made at its first use.
    enum class Stage { plain, roundPoints, textured, lit, litTextured };
    static constexpr int stageCount = 5;
    struct OwnProgram {
        unsigned handle = 0;
        bool failed = false;
    };
    // Where an instance's model-view (4 columns) and normal matrix (3) lie among the vertex stage's attributes.
    static constexpr unsigned firstInstanceAttribute = 4;
    struct Buffer {
        unsigned vertices = 0, indices = 0;
        Blocks blocks;
        int drawn = 0;
        bool indexed = false;
        std::vector<float> kept;
        std::vector<unsigned> keptIndices;
    };

    void makeStream();
    void add(ofPrimitive primitive, const ofVertices& vertices, bool textured);
    void drawAlone(ofPrimitive primitive, const ofVertices& vertices, bool textured);
    void drawWithNormals(ofPrimitive primitive, const ofVertices& vertices, bool textured);
    static Blocks blocksOf(const ofVertices& vertices);
    void pointAtBlocks(const Blocks& blocks, bool textured, const float* vertexColour);
    void drawRepeats();
    void pointAtInstances(bool withColours);
    void stopInstances();
    void bindStream();
    // Makes the GL's state the batch's (or `state`) for a draw with `modelView` as its model-view.
    void apply(const State& state, const ofMatrix4x4& modelView, bool instanced);
    unsigned programFor(const State& state, bool instanced);
    static Kind kindOf(ofPrimitive primitive);
    State stateFor(Kind kind, bool textured) const;
    const Uniforms& uniformsOf(unsigned program);
    void applyLighting(const Uniforms& u);
    Vertex vertexOf(const ofVertices& vertices, int index, bool textured) const;

    // Shaders compiled as GLSL ES 1.00, the context's being older than the renderer's own language (WebGL 1).
    bool olderShading = false;
    float colour[4] = {1, 1, 1, 1};
    ofMatrix4x4 projection, modelView;
    bool modelViewAffine = true;
    bool modelViewIdentity = true;
    unsigned char currentBytes[4] = {255, 255, 255, 255};  // the colour as a vertex carries it
    State current;
    unsigned boundTexture = 0;  // the GL name of the texture bound on unit 0
    int textureUnit = 0;
    // Whether a kept mesh's repeated draws may be one draw of instances (not in WebGL 1).
    bool instancing = false;
    OwnProgram ownPrograms[stageCount][2];  // by stage, and whether the vertex stage takes instances
    unsigned whiteTexture = 0;
    ofLighting lighting;
    long lightingChanges = 0;
    unsigned vertexArray = 0, streamBuffer = 0, streamIndices = 0, instanceBuffer = 0;
    Repeats repeats;
    std::vector<Vertex> batch;
    std::vector<unsigned> batchIndices;
    State batchState;
    ofMatrix4x4 batchModelView;
    std::unordered_map<unsigned, Uniforms> uniforms;
    std::unordered_map<unsigned, Buffer> buffers;
    unsigned lastBuffer = 0;
    std::vector<Vertex> scratch;
    std::vector<float> wideLineTriangles;  // where the GL draws lines one pixel wide (ofWideLines.h)
    long calls = 0;
};

}  // namespace sparkfield
