#pragma once
// The factors of each blend mode, set for the surface drawing goes to. Into an offscreen target alpha is added as
// coverage (1 - (1 - source) (1 - destination)), so that blended drawing leaves what is opaque opaque and the
// target's pixels saved or drawn look as the window showed them; in the window alpha is weighed as the colours are.
// (An OpenGL before 1.4 weighs alpha as the colours everywhere.)

#include "ofBlendMode.h"

namespace sparkfield {

// Sets the factors of `mode` (alpha's for OF_BLENDMODE_DISABLED) for the surface drawing goes to now; blending itself
// is turned on or off by the caller. A target's begin and end set them again for the surface they go to.
void ofSetBlendFactors(ofBlendMode mode);

}  // namespace sparkfield
