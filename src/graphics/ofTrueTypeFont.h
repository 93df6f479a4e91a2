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

#include "../utils/ofRectangle.h"

namespace sparkfield {
struct TrueTypeFace;
}

/// \headerfile ofTrueTypeFont.h <sparkfield/sparkfield.h>
/// A TrueType font at one pixel size. Drawing, and letting go of a drawn font, need the window's OpenGL context, on
/// its thread. A font moves (into a std::vector, out of a function) but does not copy: its atlas of rasterised
/// glyphs and their texture are made once; share one font by reference.
class ofTrueTypeFont {
public:
    /// An empty font: it draws nothing and measures 0 until loaded.
    ofTrueTypeFont();
    ~ofTrueTypeFont();
    ofTrueTypeFont(const ofTrueTypeFont&) = delete;
    ofTrueTypeFont& operator=(const ofTrueTypeFont&) = delete;
    /// Takes the face, atlas and spacing of `other`, which is left empty.
    ofTrueTypeFont(ofTrueTypeFont&& other) noexcept;
    /// Takes the face, atlas and spacing of `other`, which is left empty; this font's own are let go.
    ofTrueTypeFont& operator=(ofTrueTypeFont&& other) noexcept;

    /// Reads the font file at `path` for text `pixelSize` pixels tall (the em square; 1 to 256); false (with one
    /// OF_ERROR line, and an empty font) where it cannot.
    bool load(const std::string& path, int pixelSize);
    /// Whether a font has been loaded.
    bool isLoaded() const;
    /// Draws `text` in the current colour with its first baseline at `y` and its start at `x`, in window pixels. Line
    /// feeds start new lines lineHeight() further down. A font that is not loaded draws nothing and says so in one
    /// OF_WARNING line, the first time it is drawn.
    void drawString(std::string_view text, float x, float y) const;
    /// The advance of the widest line of `text`, in pixels, letter spacing included.
    float stringWidth(std::string_view text) const;
    /// The smallest rectangle holding every pixel that drawString(`text`, `x`, `y`) can colour (in the coordinates
    /// of `x` and `y`, before the transform). A text without ink (empty, or only spaces) and an empty font give
    /// 0 x 0 at (`x`, `y`).
    ofRectangle getStringBoundingBox(std::string_view text, float x, float y) const;
    /// The distance between two baselines, in pixels: the font's own, or the one setLineHeight chose; 0 for an
    /// empty font.
    float lineHeight() const;
    /// The distance between two baselines from now on, in `pixels`; 0 returns to the font's own (the start). A
    /// height that is negative or no number is one OF_ERROR line and changes nothing.
    void setLineHeight(float pixels);
    /// `pixels` more between each two characters of a line (0, the start; negative draws them closer). No number is
    /// one OF_ERROR line and changes nothing.
    void setLetterSpacing(float pixels);

private:
    std::unique_ptr<sparkfield::TrueTypeFace> face;
    float chosenLineHeight = 0.0f;
    float letterSpacing = 0.0f;
    mutable bool unloadedDrawSaid = false;
};
