// The OpenGL 1.1 renderer's textures, by their GL names, and the window's pixels read back.
#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGl1Renderer.h"

namespace sparkfield {

namespace {

GLenum glFormatOf(ofTexels format) { return format == ofTexels::rgba ? GL_RGBA : GL_LUMINANCE_ALPHA; }

}  // namespace

int ofGl1Renderer::largestTextureSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

void ofGl1Renderer::uploadTexture(unsigned& handle, int width, int height, ofTexels format, const void* texels) {
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows packed tightly, whatever a program set (WebGL has no row length to set).
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if constexpr (ofGl.fullPixelStore) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum glFormat = glFormatOf(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), width, height, 0, glFormat, GL_UNSIGNED_BYTE, texels);
}

void ofGl1Renderer::setTextureSmoothing(unsigned handle, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, handle);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void ofGl1Renderer::bindTexture(unsigned handle) { glBindTexture(GL_TEXTURE_2D, handle); }

void ofGl1Renderer::setTextureUnit(int unit) { glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit)); }

void ofGl1Renderer::releaseTexture(unsigned& handle) {
    if (handle && platformGlContextCurrent()) glDeleteTextures(1, &handle);
    handle = 0;
}

void ofGl1Renderer::readWindow(int x, int y, int width, int height, unsigned char* rgba) {
    GLint target = 0;
    if (ofGlHasFramebuffers()) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Where the frame is being drawn (a GL with one buffer has that one only).
    if constexpr (ofGl.frontAndBackBuffers) {
        GLint drawBuffer = GL_BACK;
        glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
        glReadBuffer(static_cast<GLenum>(drawBuffer));
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

}  // namespace sparkfield
