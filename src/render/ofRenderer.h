#pragma once
// The seam between what the layer draws and the OpenGL it draws with. The drawing vocabulary keeps its state on the
// CPU (the style, the transforms) and hands a renderer the state that changed and whole primitives, read in place
// from the caller's arrays; the renderer turns them into GL calls, or, in tests, records them.

#include "ofMatrix4.h"

namespace sparkfield {

enum class ofPrimitive { points, lines, lineStrip, lineLoop, triangles, triangleStrip, triangleFan, quads };

// The vertices of one draw, read where the caller keeps them during the call: positions of `dimensions` floats (2 or
// 3) every `stride` bytes (0: packed), and where given, packed colours (4 floats each, 0..1) and texture coordinates
// (2 floats each); `indices`, where given, take the vertices in their order.
struct ofVertices {
    const float* positions = nullptr;
    int dimensions = 2;
    int stride = 0;
    int count = 0;
    const float* colours = nullptr;
    const float* texCoords = nullptr;
    const unsigned* indices = nullptr;
    int indexCount = 0;
};

// How blending weighs what is drawn against what is there (when blending is on): by the source's alpha, alpha
// itself weighed as the colours (the window) or added as coverage (an offscreen target, which so stays opaque where
// it is).
enum class ofBlendFunction { over, overKeepingCoverage };

class ofRenderer {
public:
    virtual ~ofRenderer() = default;

    // The colour (0..1 each) vertices without colours of their own are drawn in, and text is.
    virtual void setColour(float r, float g, float b, float a) = 0;
    virtual void setBlending(bool on) = 0;
    virtual void setBlendFunction(ofBlendFunction function) = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setPointSize(float size) = 0;
    virtual void setProjection(const ofMatrix4& projection) = 0;
    virtual void setModelView(const ofMatrix4& modelView) = 0;

    // A primitive from `vertices` in the current state, untextured.
    virtual void draw(ofPrimitive primitive, const ofVertices& vertices) = 0;
    // The same with the bound texture: its colours (or its alpha) times the vertices' or the current colour.
    virtual void drawTextured(ofPrimitive primitive, const ofVertices& vertices) = 0;
    // Vertices kept in the GL's memory, uploaded once and drawn many times, by a handle of the renderer's (0 for
    // none). Whether it can keep them; where not, they are drawn from the caller's arrays each time.
    virtual bool keepsBuffers() = 0;
    // Uploads `vertices` (positions of 3 floats, packed) into the buffer `handle`, made at the first upload.
    virtual void upload(unsigned& handle, const ofVertices& vertices) = 0;
    // Draws what the buffer `handle` holds in the current state, with the bound texture where `textured`.
    virtual void drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) = 0;
    // Lets the buffer `handle` go (its GL objects where the GL they were made in is still current); `handle` is 0.
    virtual void releaseBuffer(unsigned& handle) = 0;

    // Everything handed over so far reaches OpenGL, which is left as a program's own GL drawing expects it.
    virtual void flush() = 0;
};

}  // namespace sparkfield
