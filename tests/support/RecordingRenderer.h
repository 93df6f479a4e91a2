#pragma once
// A renderer that draws nothing and keeps what the drawing vocabulary hands it: each draw's primitive, its
// vertices' positions and the state it was drawn in. Put in use for a test's scope; no display is needed.
#include <sparkfield/render/ofRendererInUse.h>

#include <array>
#include <utility>
#include <vector>

struct RecordedState {
    std::array<float, 4> colour{1, 1, 1, 1};
    bool blending = false;
    sparkfield::ofBlendFunction blendFunction = sparkfield::ofBlendFunction::over;
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
    sparkfield::ofMatrix4 projection, modelView;
};

struct RecordedDraw {
    sparkfield::ofPrimitive primitive;
    std::vector<std::pair<float, float>> positions;  // x and y of each vertex, in order
    bool textured;
    RecordedState state;
};

class RecordingRenderer : public sparkfield::ofRenderer {
public:
    RecordingRenderer() { sparkfield::ofUseRenderer(this); }
    ~RecordingRenderer() override { sparkfield::ofUseRenderer(nullptr); }
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    std::vector<RecordedDraw> draws;
    RecordedState state;
    int flushes = 0;

    void setColour(float r, float g, float b, float a) override { state.colour = {r, g, b, a}; }
    void setBlending(bool on) override { state.blending = on; }
    void setBlendFunction(sparkfield::ofBlendFunction function) override { state.blendFunction = function; }
    void setLineWidth(float width) override { state.lineWidth = width; }
    void setPointSize(float size) override { state.pointSize = size; }
    void setProjection(const sparkfield::ofMatrix4& projection) override { state.projection = projection; }
    void setModelView(const sparkfield::ofMatrix4& modelView) override { state.modelView = modelView; }
    void draw(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices) override {
        record(primitive, vertices, false);
    }
    void drawTextured(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices) override {
        record(primitive, vertices, true);
    }
    bool keepsBuffers() override { return false; }
    void upload(unsigned&, const sparkfield::ofVertices&) override {}
    void drawBuffer(sparkfield::ofPrimitive, unsigned, bool) override {}
    void releaseBuffer(unsigned& handle) override { handle = 0; }
    void flush() override { ++flushes; }

private:
    void record(sparkfield::ofPrimitive primitive, const sparkfield::ofVertices& vertices, bool textured) {
        RecordedDraw drawn{primitive, {}, textured, state};
        const int step = vertices.stride ? vertices.stride / static_cast<int>(sizeof(float)) : vertices.dimensions;
        const int count = vertices.indices ? vertices.indexCount : vertices.count;
        for (int k = 0; k < count; ++k) {
            const int vertex = vertices.indices ? static_cast<int>(vertices.indices[k]) : k;
            drawn.positions.emplace_back(vertices.positions[vertex * step], vertices.positions[vertex * step + 1]);
        }
        draws.push_back(std::move(drawn));
    }
};
