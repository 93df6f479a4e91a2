#include "ofBlendOver.h"

#include "ofGl.h"
#include "ofScreenSetup.h"

void sparkfield::ofBlendOver() {
    if (ofDrawingIntoTarget() && ofGlHasSeparateBlending())
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
