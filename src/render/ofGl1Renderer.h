#pragma once
// The renderer over OpenGL 1.1's fixed stages: each draw one call from client arrays, each state change passed to
// OpenGL at once (so that a program's own GL calls see the layer's colour, blending and matrices), the matrices
// loaded whole.

#include <string>
#include <unordered_map>

#include "ofGlRenderer.h"

namespace sparkfield {

class ofGl1Renderer : public ofGlRenderer {
public:
    void beginContext() override;
    void setColour(float r, float g, float b, float a) override;
    void setBlending(bool on) override;
    void setBlendFunction(ofBlendFunction function) override;
    void setLineWidth(float width) override;
    void setPointSize(float size) override;
    void setRoundPoints(bool round) override;
    void setDepthTest(bool on) override;
    void setLighting(const ofLighting& lighting) override;
    void useProgram(unsigned program) override;
    void setProjection(const ofMatrix4x4& projection) override;
    void setModelView(const ofMatrix4x4& modelView) override;
    void setCoverageOnly(bool on) override;
    void beginFrame(bool intoFrontBuffer) override;
    void submitFrame() override;
    bool drawsBitmaps() override;
    void beginBitmaps() override;
    void endBitmaps() override;
    bool startBitmapLine(float x, float y, float& surfaceX) override;
    void drawBitmap(int width, const unsigned char* rows, float advance) override;
    void draw(ofPrimitive primitive, const ofVertices& vertices) override;
    void drawTextured(ofPrimitive primitive, const ofVertices& vertices) override;
    bool keepsBuffers() override;
    void upload(unsigned& handle, const ofVertices& vertices) override;
    void drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) override;
    void releaseBuffer(unsigned& handle) override;
    void flush() override;

protected:
    std::string preparedSource(bool vertex, const std::string& source) override;
    void bindAttributes(unsigned) override {}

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
        bool normals = false;
    };

    void drawArrays(ofPrimitive primitive, const ofVertices& vertices);
    void beginTexturing();
    void endTexturing();
    void colourArrayDone();
    // Lighting on for a draw with normals while it is in effect, off for the rest.
    void lightDraw(bool withNormals);
    void tellProgramTheLighting();

    float colour[4] = {1, 1, 1, 1};
    bool lightingOn = false;  // the lighting in effect
    int lightCount = 0;
    bool materialFromColour = true;
    bool lightingInGl = false;  // GL_LIGHTING as it is now
    ofMatrix4x4 projection, modelView;
    // A program's own alpha test, kept while the renderer's covers it.
    bool alphaTestWasOn = false;
    int savedAlphaFunction = 0;
    float savedAlphaReference = 0.0f;
    // Whether a textured draw left texturing on: turning it on and off for each image costs the GL more than the
    // image, so it stays on until an untextured draw.
    bool texturing = false;
    std::unordered_map<unsigned, VertexBuffer> buffers;
    unsigned lastBuffer = 0;
};

}  // namespace sparkfield
