#pragma once
// The transform drawing goes through, kept on the CPU: the projection and the model-view that the transform calls
// change, handed to the renderer at each change.

#include "../render/ofMatrix4.h"

namespace sparkfield {

const ofMatrix4& ofProjectionMatrix();
const ofMatrix4& ofModelViewMatrix();
// Both matrices at once (the screen setup, a target's begin and end).
void ofSetMatrices(const ofMatrix4& projection, const ofMatrix4& modelView);

}  // namespace sparkfield
