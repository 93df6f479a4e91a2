/*
 * Setters overwrite one running state, and a draw call copies that state together with its
 * vertices' x and y into a list a test can read afterwards. Constructing the object puts it in use
 * and destroying it puts null in use, so drawing code reaches it without being handed it. State
 * carries over from draw to draw, since beginning a frame or context resets nothing here. Calls
 * outside the recorded set do nothing or give a fixed answer, and questions about optional
 * abilities (targets, programs, bitmaps, kept buffers) are answered no.
 */
#pragma once
// A renderer that draws nothing and keeps what the drawing vocabulary hands it: each draw's primitive, its
// vertices' positions and the state it was drawn in. Put in use for a test's scope; no display is needed.
#include <sparkfield/render/ofRendererInUse.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

// The defaults are what a draw reports when no setter has run before it.
struct RecordedState {
    std::array<float, 4> colour{1, 1, 1, 1};
    bool blending = false;
    sparkfield::ofBlendFunction blendFunction;
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
    bool roundPoints = false;
    bool depthTest = false;
    ofMatrix4x4 projection, modelView;
};

struct RecordedDraw {
    sparkfield::ofPrimitive primitive;
    // As the caller gave them: the projection and model-view matrices are not applied, only kept
    // in the state beside them.
    std::vector<std::pair<float, float>> positions;  // x and y of each vertex, in order
    // Tells which draw call was used; the texture bound at the time is not kept.
    bool textured;
    RecordedState state;
};

class RecordingRenderer : public sparkfield::ofRenderer {
public:
    RecordingRenderer() { sparkfield::ofUseRenderer(this); }
    // Null goes in use, not whichever renderer was there before, so the lifetimes of two of these
    // should not overlap.
    ~RecordingRenderer() override { sparkfield::ofUseRenderer(nullptr); }
    // The address of this very object is what was put in use; a copy's destructor would take the
    // original out of use.
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    std::vector<RecordedDraw> draws;
    RecordedState state;
    // Handles given out so far, which releasing does not lower.
    unsigned textures = 0;
    std::array<int, 4> viewport{0, 0, 0, 0};

    void setColour(float r, float g, float b, float a) override { state.colour = {r, g, b, a}; }
    void setBlending(bool on) override { state.blending = on; }
    void setBlendFunction(sparkfield::ofBlendFunction function) override { state.blendFunction = function; }
    void setLineWidth(float width) override { state.lineWidth = width; }
    void setPointSize(float size) override { state.pointSize = size; }
    void setRoundPoints(bool round) override { state.roundPoints = round; }
    void setDepthTest(bool on) override { state.depthTest = on; }
    void setLighting(const sparkfield::ofLighting&) override {}
    void setProjection(const ofMatrix4x4& projection) override { state.projection = projection; }
    void setModelView(const ofMatrix4x4& modelView) override { state.modelView = modelView; }
    void beginContext() override {}
    void setViewport(int x, int y, int width, int height) override { viewport = {x, y, width, height}; }
    void getViewport(int out[4]) override { std::copy(viewport.begin(), viewport.end(), out); }
    void setClip(int, int, int, int) override {}
    void setCoverageOnly(bool) override {}
    void beginFrame(bool) override {}
    void clear(float, float, float, float) override {}
    void submitFrame() override {}
    void readWindow(int, int, int, int, unsigned char*) override {}
    int largestTextureSide() override { return 4096; }
    // A zero handle gets the next number, while a nonzero one is kept, as for new texels in the
    // same texture. Upload, release, upload yields handles 1 and then 2, because release sets the
    // handle back to 0.
    void uploadTexture(unsigned& handle, int, int, sparkfield::ofTexels, const void*) override {
        if (!handle) handle = ++textures;
    }
    void setTextureSmoothing(unsigned, bool) override {}
    void bindTexture(unsigned) override {}
    void setTextureUnit(int) override {}
    void releaseTexture(unsigned& handle) override { handle = 0; }
    bool hasTargets() override { return false; }
    int mostSamples() override { return 0; }
    unsigned makeTarget(int, int, int) override { return 0; }
    void releaseTarget(unsigned& target) override { target = 0; }
    void drawInto(unsigned) override {}
    void resolveTarget(unsigned) override {}
    void clearTarget(unsigned, float, float, float, float) override {}
    void bindTarget(unsigned) override {}
    void readTarget(unsigned, unsigned char*) override {}
    bool hasPrograms() override { return false; }
    unsigned makeProgram(const std::string&, const std::string&, std::string&, std::string&) override { return 0; }
    void releaseProgram(unsigned& program) override { program = 0; }
    void useProgram(unsigned) override {}
    int uniformLocation(unsigned, const std::string&) override { return -1; }
    void setUniform(unsigned, int, const float*, int) override {}
    void setUniform(unsigned, int, int) override {}
    void setUniformMatrix(unsigned, int, const float*) override {}
    bool drawsBitmaps() override { return false; }
    void beginBitmaps() override {}
    void endBitmaps() override {}
    bool startBitmapLine(float, float, float&) override { return false; }
    void drawBitmap(int, const unsigned char*, float) override {}
    void draw(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices) override {
        record(primitive, vertices, false);
    }
    void drawTextured(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices) override {
        record(primitive, vertices, true);
    }
    // drawBuffer records nothing, so geometry has to come through draw or drawTextured to appear
    // in the list.
    bool keepsBuffers() override { return false; }
    void upload(unsigned&, const sparkfield::ofVertices&) override {}
    void drawBuffer(sparkfield::ofPrimitive, unsigned, bool) override {}
    void releaseBuffer(unsigned& handle) override { handle = 0; }
    void flush() override {}

private:
    void record(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices, bool textured) {
        // The state is copied, so setters called later leave earlier draws as they were.
        RecordedDraw drawn{primitive, {}, textured, state};
        // The stride is in bytes and becomes a step in floats; 0 means tightly packed positions.
        // With stride 0 and 3 dimensions, vertex 2 is read from floats 6 and 7.
        const int step = vertices.stride ? vertices.stride / static_cast<int>(sizeof(float)) : vertices.dimensions;
        // Indexed vertices are written out in index order, so one used twice appears twice:
        // indices 0, 1, 2, 2, 1, 3 give six positions.
        const int count = vertices.indices ? vertices.indexCount : vertices.count;
        for (int k = 0; k < count; ++k) {
            const int vertex = vertices.indices ? static_cast<int>(vertices.indices[k]) : k;
            drawn.positions.emplace_back(vertices.positions[vertex * step], vertices.positions[vertex * step + 1]);
        }
        draws.push_back(std::move(drawn));
    }
};
