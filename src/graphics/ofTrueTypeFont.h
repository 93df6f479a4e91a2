#pragma once
/// @file
/// TrueType (and OpenType) text: a font file read with FreeType at one pixel size, each character rasterised once
/// into an atlas texture of the font's own and drawn as a textured quad in the current colour, antialiased. Text is
/// UTF-8; a byte sequence that is no UTF-8 reads as U+FFFD, and a character the font lacks draws the font's
/// fallback glyph (its box). Outline fonts and bitmap fonts (in any of FreeType's pixel formats) are read. The
/// atlas grows with the glyphs drawn, up to 4096 x 4096 texels (at 256 pixels, some 300 characters); characters
/// beyond that keep their advance and show nothing, which one OF_WARNING line says. A file that cannot be read as a
/// font, and a path that names no regular file (a folder, a pipe, a device: never opened for reading), is one
/// OF_ERROR line and leaves the font empty: it draws nothing and measures 0. A font may be loaded before there is a
/// window; drawing it then is logged and draws nothing.
/// Drawing leaves texturing (GL_TEXTURE_2D) on until the layer next draws something untextured or the next frame
/// begins: a program's own untextured OpenGL drawing right after it calls glDisable(GL_TEXTURE_2D) first.
#include <memory>
#include <string>
#include <string_view>

namespace sparkfield {
struct TrueTypeFace;
}

/// \headerfile ofTrueTypeFont.h <sparkfield/sparkfield.h>
/// A TrueType font at one pixel size. Loading and drawing need the window's OpenGL context, on its thread.
class ofTrueTypeFont {
public:
    /// An empty font: it draws nothing and measures 0 until loaded.
    ofTrueTypeFont();
    ~ofTrueTypeFont();
    ofTrueTypeFont(const ofTrueTypeFont&) = delete;
    ofTrueTypeFont& operator=(const ofTrueTypeFont&) = delete;

    /// Reads the font file at `path` for text `pixelSize` pixels tall (the em square; 1 to 256); false (with one
    /// OF_ERROR line, and an empty font) where it cannot.
    bool load(const std::string& path, int pixelSize);
    /// Whether a font has been loaded.
    bool isLoaded() const;
    /// Draws `text` in the current colour with its first baseline at `y` and its start at `x`, in window pixels. Line
    /// feeds start new lines lineHeight() further down. A font that is not loaded draws nothing and says so in one
    /// OF_WARNING line, the first time it is drawn.
    void drawString(std::string_view text, float x, float y) const;
    /// The advance of the widest line of `text`, in pixels.
    float stringWidth(std::string_view text) const;
    /// The distance between two baselines, in pixels.
    float lineHeight() const;

private:
    std::unique_ptr<sparkfield::TrueTypeFace> face;
    mutable bool unloadedDrawSaid = false;
};
