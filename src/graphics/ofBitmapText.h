#pragma once
// Text drawn with the built-in 8x13 font as one OpenGL bitmap per character, in the current colour, upright and
// one pixel per bit whatever the transform. The first line's baseline starts at (x, y); a line feed starts the
// next line 13.6 pixels lower (accumulated, then truncated: 13, 27, 40, ...). Bytes 32-127 are drawn with an
// advance of 8 pixels; every other byte (tabs, carriage returns, 128-255) is skipped without advancing. Glyphs
// that cannot show (a line starting outside the window, the part of a line past its right edge) are not issued,
// so a line costs what it shows; the raster position is then left where the last issued glyph put it.
#include <string>

void ofDrawText(const std::string& text, float x, float y);
// Draws one glyph at the current raster position and moves the raster position right by its width. Expects the
// byte-aligned pixel unpacking that ofDrawText sets up.
void ofDrawGlyph(int code);
