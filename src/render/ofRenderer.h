#pragma once
// The seam between what the layer draws and the OpenGL it draws with. The drawing vocabulary keeps its state on the
// CPU (the style, the transforms) and hands a renderer the state that changed and whole primitives, read in place
// from the caller's arrays; the renderer turns them into GL calls, or, in tests, records them.

#include <string>

#include "../utils/ofMatrix4x4.h"
#include "ofLighting.h"

namespace sparkfield {

enum class ofPrimitive { points, lines, lineStrip, lineLoop, triangles, triangleStrip, triangleFan, quads };

// The vertices of one draw, read where the caller keeps them during the call: positions of `dimensions` floats (2 or
// 3) every `stride` bytes (0: packed), and where given, packed colours (4 floats each, 0..1), texture coordinates
// (2 floats each) and normals (3 floats each); `indices`, where given, take the vertices in their order.
struct ofVertices {
    const float* positions = nullptr;
    int dimensions = 2;
    int stride = 0;
    int count = 0;
    const float* colours = nullptr;
    const float* texCoords = nullptr;
    const float* normals = nullptr;
    const unsigned* indices = nullptr;
    int indexCount = 0;
};

// What a texture's texels hold: red, green, blue and alpha; or luminance and alpha (the fonts' atlases: white, and
// each glyph's coverage as alpha).
enum class ofTexels { rgba, luminanceAlpha };

// How blending mixes what is drawn (weighed by its alpha) with what is there, when blending is on: over it, added,
// taken away, multiplied, or screened (the inverse of the inverses multiplied).
enum class ofBlendMix { alpha, add, subtract, multiply, screen };
// The mix, and alpha itself weighed as the colours (the window) or added as coverage (an offscreen target, which so
// stays opaque where it is).
struct ofBlendFunction {
    ofBlendMix mix = ofBlendMix::alpha;
    bool keepsCoverage = false;
    bool operator==(const ofBlendFunction& other) const {
        return mix == other.mix && keepsCoverage == other.keepsCoverage;
    }
    bool operator!=(const ofBlendFunction& other) const { return !(*this == other); }
};

class ofRenderer {
public:
    virtual ~ofRenderer() = default;

    // A freshly made context (the window's) in the state the renderer draws from.
    virtual void beginContext() = 0;

    // The colour (0..1 each) vertices without colours of their own are drawn in, and text is.
    virtual void setColour(float r, float g, float b, float a) = 0;
    virtual void setBlending(bool on) = 0;
    virtual void setBlendFunction(ofBlendFunction function) = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setPointSize(float size) = 0;
    // Points drawn as discs of the point size across (`round`), or as squares of that side.
    virtual void setRoundPoints(bool round) = 0;
    // Pixels drawn only where their depth is at most the depth kept (`on`), or whatever it is.
    virtual void setDepthTest(bool on) = 0;
    // The lighting in effect from now on, for what is drawn with normals.
    virtual void setLighting(const ofLighting& lighting) = 0;
    virtual void setProjection(const ofMatrix4x4& projection) = 0;
    virtual void setModelView(const ofMatrix4x4& modelView) = 0;
    // The rectangle of the surface the unit square of the projection spans, in pixels from its bottom-left corner.
    virtual void setViewport(int x, int y, int width, int height) = 0;
    // The viewport as it is (x, y, width, height), whoever set it.
    virtual void getViewport(int viewport[4]) = 0;
    // Draws only inside the rectangle of the viewport's pixels (x and y from its top-left corner; `height` 0 or more)
    // from now on, or everywhere again where `width` is below 0.
    virtual void setClip(int x, int y, int width, int height) = 0;
    // Only what a texture covers (alpha above 0) leaves fragments, as a bitmap's set bits do; off again, as a
    // program had it.
    virtual void setCoverageOnly(bool on) = 0;

    // A frame of the window is drawn into the back buffer, shown when it is swapped (`intoFrontBuffer` false), or
    // straight into the front one, where frames accumulate; the frame loop says which before each frame.
    virtual void beginFrame(bool intoFrontBuffer) = 0;
    // Sets every pixel of the surface drawing goes to (the window, or a target) to the colour, and its depth to the
    // farthest.
    virtual void clear(float r, float g, float b, float a) = 0;
    // What was drawn into the front buffer reaches the screen.
    virtual void submitFrame() = 0;
    // The window's pixels in the rectangle (`x`, `y` from the bottom-left corner), also while drawing goes to a
    // target, from the buffer being drawn: RGBA rows from the bottom.
    virtual void readWindow(int x, int y, int width, int height, unsigned char* rgba) = 0;

    // Textures by a handle of the renderer's (0 for none). The largest side a texture may have.
    virtual int largestTextureSide() = 0;
    // The texture `handle` (made at the first upload) becomes `width` x `height` texels of `format` from
    // `texels`, rows packed tightly, the first at texture coordinate 0 (nullptr: left undefined, for a target);
    // clamped at its edges.
    virtual void uploadTexture(unsigned& handle, int width, int height, ofTexels format, const void* texels) = 0;
    // Texels smoothly interpolated where the texture is drawn larger or smaller than it is, or the nearest one.
    virtual void setTextureSmoothing(unsigned handle, bool smooth) = 0;
    // The texture textured draws take, on the texture unit chosen (0 unless a program's several textures are bound).
    virtual void bindTexture(unsigned handle) = 0;
    virtual void setTextureUnit(int unit) = 0;
    virtual void releaseTexture(unsigned& handle) = 0;

    // Offscreen targets by a handle of the renderer's: RGBA pixels with depth that drawing may go to instead of the
    // window. Whether the GL has them, and the most samples a pixel a multisampled one may have (below 2: none).
    virtual bool hasTargets() = 0;
    virtual int mostSamples() = 0;
    // A target of `width` x `height` pixels, drawn into with `samples` a pixel where above 1; 0 where the GL cannot
    // draw into such a target.
    virtual unsigned makeTarget(int width, int height, int samples) = 0;
    virtual void releaseTarget(unsigned& target) = 0;
    // Drawing goes to `target` (0: the window) from now on.
    virtual void drawInto(unsigned target) = 0;
    // What was drawn into a multisampled `target` becomes its pixels (when drawing leaves it).
    virtual void resolveTarget(unsigned target) = 0;
    // Sets every pixel of `target` to the colour, and its depth to the farthest, wherever drawing goes.
    virtual void clearTarget(unsigned target, float r, float g, float b, float a) = 0;
    // The target's pixels as the texture textured draws take; its rows run from the bottom.
    virtual void bindTarget(unsigned target) = 0;
    // All of `target`'s pixels: RGBA rows from the bottom.
    virtual void readTarget(unsigned target, unsigned char* rgba) = 0;

    // A program's own stages by a handle of the renderer's: its sources compiled (an empty vertex source is the
    // renderer's own vertex stage) and linked. Whether the GL has them.
    virtual bool hasPrograms() = 0;
    // 0 where a stage does not compile (`failedStage` names it, "vertex" or "fragment") or the stages do not link
    // ("link"), `log` holding the driver's words.
    virtual unsigned makeProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                 std::string& failedStage, std::string& log) = 0;
    virtual void releaseProgram(unsigned& program) = 0;
    // Drawing passes through `program` from now on (0: the renderer's own).
    virtual void useProgram(unsigned program) = 0;
    // Where the uniform `name` is in `program`; below 0 where it has none.
    virtual int uniformLocation(unsigned program, const std::string& name) = 0;
    // Sets `count` floats (1 to 4), one int, or a 4 x 4 matrix (column after column) at `location` of `program`.
    virtual void setUniform(unsigned program, int location, const float* values, int count) = 0;
    virtual void setUniform(unsigned program, int location, int value) = 0;
    virtual void setUniformMatrix(unsigned program, int location, const float* columnMajor) = 0;

    // The built-in font's glyphs as bitmaps drawn at a raster position, where the GL has them (rows of 8 bits from
    // the bottom, 14 rows, the origin 3 rows up). Begin and end bracket one text.
    virtual bool drawsBitmaps() = 0;
    virtual void beginBitmaps() = 0;
    virtual void endBitmaps() = 0;
    // Puts the raster position at (x, y) under the current transform and gives its x on the surface; false where no
    // part of a line from there can show (behind the eye, or outside the depth range). A start outside the surface
    // still draws what of the line lies inside.
    virtual bool startBitmapLine(float x, float y, float& surfaceX) = 0;
    // Draws the bitmap at the raster position and moves it on by `advance` pixels.
    virtual void drawBitmap(int width, const unsigned char* rows, float advance) = 0;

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
