#pragma once
// The renderer the layer draws through: OpenGL 1.1's unless another was put in its place (a test's recording one).

#include "ofRenderer.h"

namespace sparkfield {

ofRenderer& ofRendererInUse();
// Draws through `renderer` from now on (nullptr: OpenGL 1.1's again). The caller keeps it alive while in use.
void ofUseRenderer(ofRenderer* renderer);

}  // namespace sparkfield
