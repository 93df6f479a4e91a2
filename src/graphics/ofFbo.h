#pragma once
/// @file
/// Offscreen targets: a texture of RGBA pixels (with a depth buffer) that drawing goes to between begin() and end()
/// instead of the window, kept from frame to frame and drawn onto the window (or another target) like an image.
/// Everything the layer draws goes there (shapes, images, meshes, text), in the target's own pixels from its
/// top-left corner. Targets nest: begin() inside another target's begin() draws into the inner one until its end().
/// Where OpenGL lacks framebuffer objects, allocate is false with one OF_ERROR line.
#include <string>

#include "ofColor.h"

class ofImage;

/// The deepest that targets nest.
constexpr int OF_MAX_NESTED_FBOS = 8;

/// \headerfile ofFbo.h <sparkfield/sparkfield.h>
/// An offscreen target. Moves but does not copy (its texture and framebuffer belong to it). Allocating, drawing and
/// letting go of an allocated target need the window's OpenGL context, on its thread.
class ofFbo {
public:
    /// A target of no pixels: begin() and draw() do nothing until it is allocated.
    ofFbo() = default;
    ~ofFbo();
    ofFbo(const ofFbo&) = delete;
    ofFbo& operator=(const ofFbo&) = delete;
    /// Takes the target of `other`, which is left without one.
    ofFbo(ofFbo&& other) noexcept;
    /// Takes the target of `other`, which is left without one; this one's own is let go.
    ofFbo& operator=(ofFbo&& other) noexcept;

    /// Makes the target `width` x `height` pixels of transparent black. False, with one OF_ERROR line and no target,
    /// for a side below 1 or above what OpenGL takes (at most OF_MAX_IMAGE_SIDE), before there is a window, or where
    /// OpenGL has no framebuffer objects. With `samples` above 1 drawing into it is multisampled (smooth edges), each
    /// end() resolving the samples into the target's pixels; more samples than OpenGL takes are one OF_WARNING line
    /// and its most, and the browser's WebGL 1, which has no multisampled targets, says so in one OF_WARNING line and
    /// draws with one sample.
    bool allocate(int width, int height, int samples = 0);
    /// Whether the target has pixels.
    bool isAllocated() const { return target != 0; }
    /// Samples a pixel while drawing into it: 0 without multisampling (or without a target).
    int getNumSamples() const { return sampleCount; }
    /// Width in pixels (0 without a target).
    int getWidth() const { return targetWidth; }
    /// Height in pixels (0 without a target).
    int getHeight() const { return targetHeight; }

    /// Sets every pixel to `color` (transparent black by default).
    void clear(const ofColor& color = ofColor(0, 0, 0, 0));
    /// Drawing goes to the target from now on, in its pixels (origin at its top-left corner), until end(); the
    /// transform starts afresh for it and comes back at end(). Nested deeper than OF_MAX_NESTED_FBOS, or without a
    /// target, one OF_ERROR line and drawing stays where it goes.
    void begin();
    /// Drawing goes back where it went before the matching begin(); without one, one OF_ERROR line. A target still
    /// open when the frame ends is ended then, so that the window shows the frame (one OF_ERROR line, the first
    /// time).
    void end();

    /// Draws the target at its size, its top-left corner at (`x`, `y`), tinted by the current colour. Its alpha
    /// counts while blending is on (ofEnableBlending): with blending off the target replaces what is there, as an
    /// opaque image does. (Blended drawing into a target adds to its alpha as coverage: a target cleared opaque
    /// stays opaque.) A target drawn while drawing goes into it (into itself) is one OF_ERROR line, the first time,
    /// and draws nothing: OpenGL cannot read the pixels it writes.
    void draw(float x, float y) const;
    /// Draws the target stretched to `width` x `height` pixels (negative sizes mirror).
    void draw(float x, float y, float width, float height) const;
    /// Binds the target's texture to GL_TEXTURE_2D for drawing of one's own (an ofMesh's, a shader's), its rows
    /// bottom first; texturing itself is left as it is. False, binding nothing, without a target, and while drawing
    /// goes into it (one OF_ERROR line, the first time).
    bool bind() const;
    /// The target's pixels into `image`, the top row first; false, with one OF_ERROR line, without a target.
    bool readToImage(ofImage& image) const;
    /// Writes the target as PNG to `path`, as ofImage::save does (a download in the browser).
    bool save(const std::string& path) const;

private:
    void release();
    bool drawnInto() const;

    unsigned target = 0;  // the renderer's
    mutable bool drawnIntoSaid = false;
    int sampleCount = 0;
    int targetWidth = 0;
    int targetHeight = 0;
};
