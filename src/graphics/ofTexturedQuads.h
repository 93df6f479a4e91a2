#pragma once
// Quads drawn with a texture, as images and TrueType glyphs are: the texture's colours (or its alpha) times the
// current colour. The texture is bound by the caller and left bound. Texturing stays on after the draw, because
// turning it on and off for each image costs the renderer more than the image; the layer's untextured drawing turns
// it off first, and the frame loop before each frame's draw.

namespace sparkfield {

// Draws `quads` quads, four corners each, from the caller's vertex and texture coordinate arrays.
void ofDrawTexturedQuads(const float (*vertices)[2], const float (*texels)[2], int quads);

// Turns texturing off if a textured draw left it on.
void ofEndTexturing();

// Pixels for a texture come as tightly packed rows, whatever a program set (WebGL has no row length to set).
void ofUnpackTightly();

}  // namespace sparkfield
