#pragma once
/// @file
/// The built-in 8x13 fixed-width font: one 15-byte record per character code, the width (8) followed by 14 pixel
/// rows, bottom row first, most significant bit leftmost. The bottom row is blank, the next two hold descenders and
/// the fourth from the bottom is the baseline. Codes 127-159 share the blank glyph of the space.

/// The glyph of each character code, 0-255.
extern const unsigned char* const ofBitmapGlyphs[256];
