#pragma once
// The renderer over OpenGL 1.1's fixed stages: each draw one call from client arrays, each state change passed to
// OpenGL at once (so that a program's own GL calls see the layer's colour, blending and matrices), the matrices
// loaded whole.

#include <unordered_map>
#include <vector>

#include "ofRenderer.h"

namespace sparkfield {

class ofGl1Renderer : public ofRenderer {
public:
    void setColour(float r, float g, float b, float a) override;
    void setBlending(bool on) override;
    void setBlendFunction(ofBlendFunction function) override;
    void setLineWidth(float width) override;
    void setPointSize(float size) override;
    void setProjection(const ofMatrix4& projection) override;
    void setModelView(const ofMatrix4& modelView) override;
    void draw(ofPrimitive primitive, const ofVertices& vertices) override;
    void drawTextured(ofPrimitive primitive, const ofVertices& vertices) override;
    bool keepsBuffers() override;
    void upload(unsigned& handle, const ofVertices& vertices) override;
    void drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) override;
    void releaseBuffer(unsigned& handle) override;
    void flush() override;

private:
    // A buffer's GL objects, and what a draw of it takes.
    struct VertexBuffer {
        unsigned vertices = 0;
        unsigned indices = 0;
        int count = 0;  // vertices uploaded
        int drawn = 0;  // vertices (or indices) a draw takes
        bool indexed = false;
        bool colours = false;
        bool texCoords = false;
    };

    void drawArrays(ofPrimitive primitive, const ofVertices& vertices);
    bool drawnAsWideLines(ofPrimitive primitive, const ofVertices& vertices);
    void beginTexturing();
    void endTexturing();
    void colourArrayDone();

    float colour[4] = {1, 1, 1, 1};
    float lineWidth = 1.0f;
    // Whether a textured draw left texturing on: turning it on and off for each image costs the GL more than the
    // image, so it stays on until an untextured draw. Kept here rather than asked of OpenGL, which the browser's
    // emulation of the fixed pipeline does not answer for textures.
    bool texturing = false;
    // The quads of wide lines where the GL draws lines one pixel wide; grows to the largest shape and stays.
    std::vector<float> wideLineTriangles;
    // A buffer's vertices a vertex at a time, where the GL takes no arrays in blocks; kept between uploads.
    std::vector<float> interleaved;
    std::unordered_map<unsigned, VertexBuffer> buffers;
    unsigned lastBuffer = 0;
};

}  // namespace sparkfield
