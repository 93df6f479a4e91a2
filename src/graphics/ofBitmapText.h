#pragma once
/// @file
/// Text drawn with the built-in 8x13 font as one OpenGL bitmap per character, in the current colour, upright and
/// one pixel per bit whatever the transform. The first line's baseline starts at (x, y); a line feed starts the
/// next line 13.6 pixels lower (accumulated, then truncated: 13, 27, 40, ...). Bytes 32-127 are drawn with an
/// advance of 8 pixels; every other byte (tabs, carriage returns, 128-255) is skipped without advancing.
/// The visible part of a line shows wherever the line starts, also left of or above the window. A line costs what
/// the window's width can show: glyphs past the window's right edge are not issued, and at most twice as many of
/// a line's bytes as glyphs fit between its start and that edge are looked at (bytes that draw nothing count
/// too), so a line of a million control bytes issues no more than a full one; only the search for the next line
/// feed passes over the rest. The raster position is left where the last issued glyph put it.
#include <string_view>

#include "../utils/ofRectangle.h"

/// Draws `text` in the current colour, the first line's baseline starting at (`x`, `y`) in window pixels.
void ofDrawText(std::string_view text, float x, float y);
/// The cells of the glyphs ofDrawText(`text`, `x`, `y`) draws: for each line that has any, from its start 8 pixels a
/// glyph across, and from 11 pixels above its baseline to 3 below it (descenders included); the smallest rectangle
/// holding them all, in the coordinates of `x` and `y`. A text with no glyph gives 0 x 0 at (`x`, `y`).
ofRectangle ofTextBoundingBox(std::string_view text, float x, float y);
/// Draws one glyph at the current raster position and moves the raster position right by its width. Expects the
/// byte-aligned pixel unpacking that ofDrawText sets up.
void ofDrawGlyph(int code);
