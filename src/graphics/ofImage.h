#pragma once
/// @file
/// Images: PNG and JPEG files, or a part of the screen, held as RGBA pixels (top row first) and drawn as a texture
/// in window pixels with the current colour as tint (white draws them as they are). The texture is made at the
/// first draw after the pixels change, not at every draw. Saving writes PNG. A file that cannot be read as an image
/// (missing, truncated, not an image, or larger than OF_MAX_IMAGE_SIDE on a side), and a path that names no regular
/// file (a folder, a pipe, a device: never opened for reading), is one OF_ERROR line and leaves an empty image
/// (0 x 0) that draws nothing. An image may be loaded before there is a window; drawing it then is logged and
/// draws nothing, and its texture is made at its first draw in the window.
/// An image whose pixels are not all opaque is drawn blended (its alpha over what is drawn already) even while
/// blending is off; an opaque one follows ofEnableBlending. Pixels may be changed (setColor, writablePixels, resize,
/// crop) and the texture follows at the next draw.
/// Drawing leaves texturing (GL_TEXTURE_2D) on until the layer next draws something untextured or the next frame
/// begins: a program's own untextured OpenGL drawing right after it calls glDisable(GL_TEXTURE_2D) first.
#include <string>
#include <vector>

#include "ofColor.h"

/// The largest width or height of an image, in pixels.
constexpr int OF_MAX_IMAGE_SIDE = 16384;

/// \headerfile ofImage.h <sparkfield/sparkfield.h>
/// An image: RGBA pixels and, once drawn, their texture. A copy has the same pixels and anchor and makes a texture of
/// its own at its first draw (a texture belongs to one image); a move takes the texture along. Drawing, and letting
/// go of a drawn image, need the window's OpenGL context, on its thread.
class ofImage {
public:
    /// An empty image (0 x 0).
    ofImage() = default;
    ~ofImage();
    /// The pixels and anchor of `other`; the texture is made at the copy's first draw.
    ofImage(const ofImage& other);
    /// Takes the pixels and anchor of `other`; this image's texture is let go.
    ofImage& operator=(const ofImage& other);
    /// Takes the pixels and the texture of `other`, which is left empty.
    ofImage(ofImage&& other) noexcept;
    /// Takes the pixels and the texture of `other`, which is left empty; this image's own are let go.
    ofImage& operator=(ofImage&& other) noexcept;

    /// Reads the PNG or JPEG file at `path` (relative to the working directory; ofDataPath names a file in the data
    /// folder); false (with one OF_ERROR line, and an empty image) where it cannot.
    bool load(const std::string& path);
    /// Writes the image as PNG to `path`; false, with one OF_ERROR line, where the image is empty or the file cannot
    /// be written whole (a missing folder, a full disk), in which case no part-written file is left at `path`.
    bool save(const std::string& path) const;
    /// Makes the image `width` x `height` pixels of transparent black (0, 0, 0, 0), to be drawn into with setColor
    /// or writablePixels; false, with one OF_ERROR line and an empty image, for a side below 1 or above
    /// OF_MAX_IMAGE_SIDE. The pixels are RGBA whatever the image is used for.
    bool allocate(int width, int height);
    /// Takes the window's pixels in the rectangle `width` x `height` with its top-left corner at (`x`, `y`), in
    /// window pixels, as drawn so far in this frame; the part outside the window is left out.
    void grabScreen(int x, int y, int width, int height);

    /// Draws the image at its own size, its top-left corner at (`x`, `y`) in window pixels, tinted by the current
    /// colour (white: as it is), blended as the file says above. An empty image draws nothing and says so in one
    /// OF_WARNING line, the first time it is drawn.
    void draw(float x, float y) const;
    /// Draws the image stretched to `width` x `height` pixels, its top-left corner at (`x`, `y`). A negative width
    /// draws it mirrored left of `x`, a negative height mirrored upwards from `y`.
    void draw(float x, float y, float width, float height) const;
    /// Draws the part of the image `sourceWidth` x `sourceHeight` pixels from (`sourceX`, `sourceY`) (a sprite from
    /// a sheet), stretched to `width` x `height` at (`x`, `y`). Parts beyond the image's edge repeat its edge pixels.
    void drawSubsection(float x, float y, float width, float height, float sourceX, float sourceY, float sourceWidth,
                        float sourceHeight) const;
    /// Draws the part of the image `width` x `height` pixels from (`sourceX`, `sourceY`) at its own size at
    /// (`x`, `y`).
    void drawSubsection(float x, float y, float width, float height, float sourceX, float sourceY) const;

    /// The point of the image that lands on the (`x`, `y`) it is drawn at, as fractions of the drawn size: (0, 0)
    /// the top-left corner (the start), (0.5, 0.5) the centre. Rotation and scaling of the transform then turn and
    /// stretch the image about that point.
    void setAnchorPercent(float xPercent, float yPercent);
    /// The point of the image that lands on the (`x`, `y`) it is drawn at, in the image's own pixels (scaled with the
    /// image when it is drawn at another size).
    void setAnchorPoint(float x, float y);
    /// The top-left corner lands on (`x`, `y`) again.
    void resetAnchor();
    /// Binds the image's texture to GL_TEXTURE_2D for drawing of one's own (an ofMesh's, or OpenGL's), made from the
    /// pixels first where they changed; texturing itself is left as it is. False, binding nothing, for an empty image
    /// (one OF_WARNING line the first time, as draw says) or before there is a window.
    bool bind() const;
    /// Whether the image is drawn smoothly (`smooth` true, the start: each window pixel mixes the nearest image
    /// pixels) or crisply (false: each window pixel takes the one nearest image pixel, as pixel art wants). Smooth
    /// drawing of a sprite reads the pixels just outside its part of the sheet at its edges: leave a pixel of space
    /// between sprites, or draw them crisply.
    void setSmoothing(bool smooth) { smoothing = smooth; }

    /// The colour of the pixel (`x`, `y`), 0-255; transparent black (0, 0, 0, 0) and one OF_ERROR line for a pixel
    /// outside the image.
    ofColor getColor(int x, int y) const;
    /// Sets the pixel (`x`, `y`) to `color` (each component clamped to 0-255 and rounded); the texture follows at the
    /// next draw. A pixel outside the image is one OF_ERROR line and changes nothing.
    void setColor(int x, int y, const ofColor& color);
    /// The pixels to change in place: width() * height() RGBA pixels, four bytes each, the top row first; null for
    /// an empty image. Call update() after writing, so that the next draw shows them.
    unsigned char* writablePixels() { return rgba.empty() ? nullptr : rgba.data(); }
    /// The texture is made again from the pixels at the next draw (after writing through writablePixels).
    void update() { textureStale = true; }
    /// Flips the pixels top to bottom (`vertical`) and/or left to right (`horizontal`).
    void mirror(bool vertical, bool horizontal);
    /// Resamples the image to `width` x `height` pixels (smoothly, alpha weighted); false, with one OF_ERROR line
    /// and the image unchanged, for an empty image or a side below 1 or above OF_MAX_IMAGE_SIDE.
    bool resize(int width, int height);
    /// Keeps only the `width` x `height` pixels from (`x`, `y`), clipped to the image; false, with one OF_ERROR line
    /// and the image unchanged, where that part holds no pixel of the image.
    bool crop(int x, int y, int width, int height);

    /// Width in pixels (0 when empty).
    int width() const { return imageWidth; }
    /// Height in pixels (0 when empty).
    int height() const { return imageHeight; }
    /// RGBA, four bytes a pixel, the top row first.
    const std::vector<unsigned char>& pixels() const { return rgba; }

private:
    void clear();
    void takePixels(std::vector<unsigned char> pixels, int width, int height);
    bool holds(int x, int y, const char* call) const;
    void drawPart(float x, float y, float width, float height, float sourceX, float sourceY, float sourceWidth,
                  float sourceHeight) const;

    std::vector<unsigned char> rgba;
    int imageWidth = 0;
    int imageHeight = 0;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    bool anchorIsPercent = true;
    bool smoothing = true;
    mutable unsigned texture = 0;
    mutable int textureFilter = 0;  // the filter the texture has: nearest (1), smooth (2), or 0 before the first draw
    mutable bool textureStale = false;
    mutable bool translucent = false;
    mutable bool emptyDrawSaid = false;
};

/// Shows `icon` as the window's icon, as ofSetWindowIcon(pixels, width, height) does; an empty image is one OF_ERROR
/// line and changes nothing.
void ofSetWindowIcon(const ofImage& icon);

/// Writes to `path` what the window shows (the frame drawn so far, when called while drawing) as PNG, alpha opaque, the
/// top row first; false, with one OF_ERROR line, where the file cannot be written whole (as ofImage::save). In the
/// browser a saved file (here and in ofImage::save) also comes to the user as a download under its file name, unless
/// it lies in the temporary folder (/tmp), where it stays in the page for the program to read back.
bool ofSaveScreen(const std::string& path);
