#pragma once
// Quads drawn with a texture, as images, targets and glyphs are: the texture's colours (or its alpha) times the
// current colour. The texture is bound by the caller and left bound.

namespace sparkfield {

// Draws `quads` quads, four corners each, from the caller's vertex and texture coordinate arrays.
void ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads);

}  // namespace sparkfield
