// What every OpenGL does alike: the viewport, clearing, textures by handles over their GL names, and the window's
// pixels read back.
#include <cstddef>
#include <utility>
#include <vector>

#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGlRenderer.h"

namespace sparkfield {

namespace {

// Luminance and alpha texels as RGBA, which every OpenGL takes (a core profile has no luminance): each texel's
// luminance in red, green and blue.
const void* asRgba(int width, int height, const unsigned char* texels, std::vector<unsigned char>& rgba) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    rgba.resize(count * 4);
    for (std::size_t k = 0; k < count; ++k) {
        rgba[4 * k] = rgba[4 * k + 1] = rgba[4 * k + 2] = texels[2 * k];
        rgba[4 * k + 3] = texels[2 * k + 1];
    }
    return rgba.data();
}

// Rows packed tightly from the first texel while it lives, whatever a program set, and the program's settings back
// after (WebGL has the alignment alone).
class TightUnpacking {
public:
    TightUnpacking() {
        for (std::size_t k = 0; k < settings(); ++k) {
            glGetIntegerv(names[k], &saved[k]);
            glPixelStorei(names[k], k == 0 ? 1 : 0);
        }
    }
    ~TightUnpacking() {
        for (std::size_t k = 0; k < settings(); ++k) glPixelStorei(names[k], saved[k]);
    }
    TightUnpacking(const TightUnpacking&) = delete;
    TightUnpacking& operator=(const TightUnpacking&) = delete;

private:
    static constexpr std::size_t settings() { return ofGl.fullPixelStore ? 4 : 1; }
    static constexpr GLenum names[4] = {GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS,
                                        GL_UNPACK_SKIP_PIXELS};
    GLint saved[4] = {};
};

}  // namespace

void ofGlRenderer::setViewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }

// Asked of OpenGL, where a program's own glViewport may have put it.
void ofGlRenderer::getViewport(int viewport[4]) { glGetIntegerv(GL_VIEWPORT, viewport); }

// GL's scissor counts from the viewport's bottom-left corner.
void ofGlRenderer::setClip(int x, int y, int width, int height) {
    if (width < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    int viewport[4];
    getViewport(viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0] + x, viewport[1] + viewport[3] - y - height, width, height);
}

void ofGlRenderer::clear(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int ofGlRenderer::largestTextureSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

void ofGlRenderer::uploadTexture(unsigned& handle, int width, int height, ofTexels format, const void* texels) {
    if (!handle) handle = ++lastTexture;
    Texture& texture = textures[handle];
    if (!texture.name) glGenTextures(1, &texture.name);
    texture.width = width;
    texture.height = height;
    std::vector<unsigned char> expanded;
    if (format == ofTexels::luminanceAlpha && texels)
        texels = asRgba(width, height, static_cast<const unsigned char*>(texels), expanded);
    if constexpr (ofGl.contextCanBeLost) {
        const auto* bytes = static_cast<const unsigned char*>(texels);
        texture.rgba.assign(bytes, bytes ? bytes + 4 * static_cast<std::size_t>(width) * height : bytes);
    }
    fillTexture(texture, texels);
}

// The texture bound, clamped at its edges, its filter where one is set, and its texels.
void ofGlRenderer::fillTexture(const Texture& texture, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const TightUnpacking tightly;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filter);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void ofGlRenderer::setTextureSmoothing(unsigned handle, bool smooth) {
    const auto kept = textures.find(handle);
    if (kept == textures.end()) return;
    kept->second.filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, kept->second.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kept->second.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, kept->second.filter);
}

unsigned ofGlRenderer::textureName(unsigned handle) const {
    const auto kept = textures.find(handle);
    return kept == textures.end() ? 0 : kept->second.name;
}

void ofGlRenderer::bindTexture(unsigned handle) { glBindTexture(GL_TEXTURE_2D, textureName(handle)); }

void ofGlRenderer::setTextureUnit(int unit) { glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit)); }

void ofGlRenderer::releaseTexture(unsigned& handle) {
    const auto kept = textures.find(std::exchange(handle, 0u));
    if (kept == textures.end()) return;
    if (platformGlContextCurrent()) glDeleteTextures(1, &kept->second.name);
    textures.erase(kept);
}

void ofGlRenderer::readWindow(int x, int y, int width, int height, unsigned char* rgba) {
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
