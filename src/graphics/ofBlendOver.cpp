/*
 * Sets source-over blending, choosing the coverage-keeping variant when drawing goes into an
 * offscreen target.
 */
#include "ofBlendOver.h"

#include "../render/ofRendererInUse.h"
#include "ofScreenSetup.h"

void sparkfield::ofBlendOver() {
    ofRendererInUse().setBlendFunction(ofDrawingIntoTarget() ? ofBlendFunction::overKeepingCoverage
                                                             : ofBlendFunction::over);
}
