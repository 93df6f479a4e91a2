/*
 * Tells the renderers which kinds of object the current GL can make. The browser build answers
 * with constants, except for multisampling, which depends on the context. The desktop build first
 * has GLEW load its function pointers, then tests those each feature needs; without a current
 * context its answers are false, and may turn true once there is one.
 */
#include "ofGl.h"

#include <cstring>

#include "../platform/platformGlFunctions.h"

// WebGL has framebuffers, buffers and shaders of its own, and WebGL 2 multisampled framebuffers; a desktop OpenGL has
// the functions GLEW found for the current context.
#if SPARKFIELD_WEBGL

bool sparkfield::ofGlHasFramebuffers() { return true; }

// Decided at run time, since the context may be WebGL 1 or 2; a null version string counts as no.
bool sparkfield::ofGlHasMultisampledFramebuffers() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strstr(version, "WebGL 2") != nullptr;
}

bool sparkfield::ofGlHasBuffers() { return true; }

bool sparkfield::ofGlHasShaders() { return true; }

// False even on a WebGL 2 context, so callers must be able to draw without vertex arrays.
bool sparkfield::ofGlHasVertexArrays() { return false; }

bool sparkfield::ofGlHasSeparateBlending() { return true; }

bool sparkfield::ofGlHasBlendEquations() { return true; }

#else

// The load comes first in the chain because GLEW's names are pointers that stay null until it has
// run.
bool sparkfield::ofGlHasFramebuffers() {
    return platformGlFunctionsLoaded() && glGenFramebuffers && glBindFramebuffer && glFramebufferTexture2D &&
           glCheckFramebufferStatus;
}

// Multisampled storage is of use only with framebuffers to attach it to and a blit to resolve it,
// so all three must be there.
bool sparkfield::ofGlHasMultisampledFramebuffers() {
    return ofGlHasFramebuffers() && glRenderbufferStorageMultisample && glBlitFramebuffer;
}

bool sparkfield::ofGlHasBuffers() {
    return platformGlFunctionsLoaded() && glGenBuffers && glBindBuffer && glBufferData && glBufferSubData &&
           glDeleteBuffers;
}

bool sparkfield::ofGlHasShaders() {
    return platformGlFunctionsLoaded() && glCreateShader && glShaderSource && glCompileShader && glCreateProgram &&
           glAttachShader && glLinkProgram && glUseProgram && glGetUniformLocation;
}

bool sparkfield::ofGlHasSeparateBlending() { return platformGlFunctionsLoaded() && glBlendFuncSeparate; }

bool sparkfield::ofGlHasBlendEquations() {
    return platformGlFunctionsLoaded() && glBlendEquation && glBlendEquationSeparate;
}

bool sparkfield::ofGlHasVertexArrays() {
    return platformGlFunctionsLoaded() && glGenVertexArrays && glBindVertexArray && glDeleteVertexArrays;
}

#endif
