#pragma once
// The OpenGL the layer draws with. On the desktop that is a compatibility OpenGL (or a core profile), with GLEW's
// functions beyond 1.1; in the browser it is WebGL 2 or 1, through Emscripten's GL functions (which name the fixed
// stages too, but the page links no emulation of them: only the programmable renderer is built there). Every unit
// that calls OpenGL includes this instead of a GL header, and asks ofGl (ofGlFeatures.h) what the GL can do rather
// than which platform it is built for.
//
// GLEW's header must come before any other GL header, so no unit includes one itself.
#if SPARKFIELD_WEBGL
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#else
#include <GL/glew.h>
#endif

#include <cstddef>
#include <cstdint>

#include "ofGlFeatures.h"

namespace sparkfield {

// A byte offset into the bound buffer, as the pointer OpenGL's array calls take.
inline const void* ofGlByteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

// Whether the current context has the functions beyond OpenGL 1.1 that each kind of object needs (loading them the
// first time it is asked).
bool ofGlHasFramebuffers();
bool ofGlHasMultisampledFramebuffers();
bool ofGlHasBuffers();
bool ofGlHasShaders();
// Vertex array objects (OpenGL 3.0), which the programmable renderer draws through.
bool ofGlHasVertexArrays();
// Whether blending may weigh alpha apart from the colours (glBlendFuncSeparate, OpenGL 1.4).
bool ofGlHasSeparateBlending();
// Whether blending may subtract, for the colours and apart for alpha (glBlendEquationSeparate, OpenGL 2.0).
bool ofGlHasBlendEquations();

}  // namespace sparkfield
