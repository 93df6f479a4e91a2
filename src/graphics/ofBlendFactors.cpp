/*
 * Turns a blend mode of the style into the renderer's blend function. The surface is looked up at
 * each call, so the result holds only until drawing goes elsewhere.
 */
#include "ofBlendFactors.h"

#include "../render/ofRendererInUse.h"
#include "ofScreenSetup.h"

void sparkfield::ofSetBlendFactors(ofBlendMode mode) {
    ofBlendFunction function;
    switch (mode) {
        case OF_BLENDMODE_ADD:
            function.mix = ofBlendMix::add;
            break;
        case OF_BLENDMODE_SUBTRACT:
            function.mix = ofBlendMix::subtract;
            break;
        case OF_BLENDMODE_MULTIPLY:
            function.mix = ofBlendMix::multiply;
            break;
        case OF_BLENDMODE_SCREEN:
            function.mix = ofBlendMix::screen;
            break;
        // OF_BLENDMODE_ALPHA lands here too, as does OF_BLENDMODE_DISABLED.
        default:
            function.mix = ofBlendMix::alpha;
    }
    function.keepsCoverage = ofDrawingIntoTarget();
    ofRendererInUse().setBlendFunction(function);
}
