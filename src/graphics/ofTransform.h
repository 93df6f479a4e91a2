#pragma once
// The transform drawing goes through, kept on the CPU: the projection and the model-view that the transform calls
// change, handed to the renderer at each change.

#include "../utils/ofMatrix4x4.h"

namespace sparkfield {

const ofMatrix4x4& ofProjectionMatrix();
const ofMatrix4x4& ofModelViewMatrix();
// Both matrices at once (the screen setup, a target's begin and end).
void ofSetMatrices(const ofMatrix4x4& projection, const ofMatrix4x4& modelView);

}  // namespace sparkfield
