#include "ofRendererInUse.h"

#include "ofGl1Renderer.h"

namespace {

sparkfield::ofGl1Renderer gl1Renderer;
sparkfield::ofRenderer* inUse = &gl1Renderer;

}  // namespace

sparkfield::ofRenderer& sparkfield::ofRendererInUse() { return *inUse; }

void sparkfield::ofUseRenderer(ofRenderer* renderer) { inUse = renderer ? renderer : &gl1Renderer; }
