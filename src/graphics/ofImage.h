#pragma once
/// @file
/// Images: PNG and JPEG files, or a part of the screen, held as RGBA pixels (top row first) and drawn as a texture
/// in window pixels with the current colour as tint (white draws them as they are). The texture is made at the
/// first draw after the pixels change, not at every draw. Saving writes PNG. A file that cannot be read as an image
/// (missing, truncated, not an image, or larger than OF_MAX_IMAGE_SIDE on a side), and a path that names no regular
/// file (a folder, a pipe, a device: never opened for reading), is one OF_ERROR line and leaves an empty image
/// (0 x 0) that draws nothing. An image may be loaded before there is a window; drawing it then is logged and
/// draws nothing, and its texture is made at its first draw in the window.
/// Drawing leaves texturing (GL_TEXTURE_2D) on until the layer next draws something untextured or the next frame
/// begins: a program's own untextured OpenGL drawing right after it calls glDisable(GL_TEXTURE_2D) first.
#include <string>
#include <vector>

/// The largest width or height of an image, in pixels.
constexpr int OF_MAX_IMAGE_SIDE = 16384;

/// \headerfile ofImage.h <sparkfield/sparkfield.h>
/// An image: RGBA pixels and, once drawn, their texture. Moves, but does not copy (a texture belongs to one image).
/// Loading and drawing need the window's OpenGL context, on its thread.
class ofImage {
public:
    /// An empty image (0 x 0).
    ofImage() = default;
    ~ofImage();
    ofImage(const ofImage&) = delete;
    ofImage& operator=(const ofImage&) = delete;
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
    /// Takes the window's pixels in the rectangle `width` x `height` with its top-left corner at (`x`, `y`), in
    /// window pixels, as drawn so far in this frame; the part outside the window is left out.
    void grabScreen(int x, int y, int width, int height);

    /// Draws the image at its own size, its top-left corner at (`x`, `y`) in window pixels, tinted by the current
    /// colour (white: as it is); blending follows ofEnableBlending. An empty image draws nothing and says so in one
    /// OF_WARNING line, the first time it is drawn.
    void draw(float x, float y) const;
    /// Draws the image stretched to `width` x `height` pixels, its top-left corner at (`x`, `y`).
    void draw(float x, float y, float width, float height) const;

    /// Width in pixels (0 when empty).
    int width() const { return imageWidth; }
    /// Height in pixels (0 when empty).
    int height() const { return imageHeight; }
    /// RGBA, four bytes a pixel, the top row first.
    const std::vector<unsigned char>& pixels() const { return rgba; }

private:
    void clear();

    std::vector<unsigned char> rgba;
    int imageWidth = 0;
    int imageHeight = 0;
    mutable unsigned texture = 0;
    mutable bool textureStale = false;
    mutable bool emptyDrawSaid = false;
};

/// Writes to `path` what the window shows (the frame drawn so far, when called while drawing) as PNG, alpha opaque, the
/// top row first; false, with one OF_ERROR line, where the file cannot be written whole (as ofImage::save).
bool ofSaveScreen(const std::string& path);
