#pragma once
// How ofDrawText issues its glyphs: as OpenGL bitmaps, or as quads from the glyph atlas where bitmaps are not to be
// had. Both lay out a text alike and leave the same pixels; ofDrawText takes the build's own path, this call either.
#include <string_view>

namespace sparkfield {

enum class ofGlyphPath { bitmaps, atlas };

void ofDrawTextBy(ofGlyphPath path, std::string_view text, float x, float y);

}  // namespace sparkfield
