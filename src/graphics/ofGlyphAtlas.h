#pragma once
// The built-in font as one texture, its glyphs drawn as textured quads in window pixels: the same pixels as the
// font's OpenGL bitmaps, where bitmaps are not to be had (WebGL has none). A glyph whose baseline origin lies at
// window point (x, y) (y up from the window's bottom, as OpenGL counts) covers the 8 x 14 pixels from
// (floor(x), floor(y) - 3), drawn in the current colour where its bits are set, clipped at the window.

namespace sparkfield {

// Brackets the glyphs of one text: window-pixel drawing over the whole window, the atlas bound; every matrix, the
// viewport and the alpha test are as they were after ofEndAtlasText.
void ofBeginAtlasText();
// Draws glyph `code` (0-255) with its baseline origin at window point (windowX, windowY).
void ofAtlasGlyph(int code, float windowX, float windowY);
void ofEndAtlasText();

}  // namespace sparkfield
