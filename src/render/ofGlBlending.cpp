// The blend factors and equations of each mix, the same in every OpenGL. Drawn colour s of alpha a over colour d:
// alpha s a + d (1 - a); add d + s a; subtract d - s a; multiply s d + d (1 - a); screen s (1 - d) + d.
#include "ofGl.h"
#include "ofGlRenderer.h"

namespace sparkfield {

namespace {

struct Factors {
    GLenum source, destination, equation;
};

Factors factorsOf(ofBlendMix mix) {
    switch (mix) {
        case ofBlendMix::add:
            return {GL_SRC_ALPHA, GL_ONE, GL_FUNC_ADD};
        case ofBlendMix::subtract:
            return {GL_SRC_ALPHA, GL_ONE, GL_FUNC_REVERSE_SUBTRACT};
        case ofBlendMix::multiply:
            return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD};
        case ofBlendMix::screen:
            return {GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_FUNC_ADD};
        case ofBlendMix::alpha:
            break;
    }
    return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD};
}

}  // namespace

void ofGlRenderer::applyBlendFunction(const ofBlendFunction& function) {
    const Factors f = factorsOf(function.mix);
    // Alpha as coverage into a target: 1 - (1 - source) (1 - destination), added whatever the colours' mix.
    if (function.keepsCoverage && ofGlHasSeparateBlending()) {
        glBlendFuncSeparate(f.source, f.destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (ofGlHasBlendEquations()) glBlendEquationSeparate(f.equation, GL_FUNC_ADD);
    } else {
        glBlendFunc(f.source, f.destination);
        if (ofGlHasBlendEquations()) glBlendEquation(f.equation);
    }
}

}  // namespace sparkfield
