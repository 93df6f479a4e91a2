// Offscreen targets, the same in every OpenGL: framebuffer objects over a texture, with a depth renderbuffer, and
// multisampled renderbuffers resolved into them by a blit where the GL has them.
#include <utility>

#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGlRenderer.h"

namespace sparkfield {

// Keeps offscreen targets in a map by handle: each has a framebuffer over a texture and, with more
// than one sample, a second framebuffer that takes the drawing instead. After drawing into a
// multisampled target, resolveTarget has to run before bindTarget or readTarget can show the
// result, as neither resolves by itself. drawInto leaves its framebuffer bound, while making,
// resolving, clearing and reading ask GL what was bound and put it back. Handle 0 is never given
// out, and drawInto takes it, like any unknown handle, as the default framebuffer.
bool ofGlRenderer::hasTargets() { return ofGlHasFramebuffers(); }

int ofGlRenderer::mostSamples() {
    if constexpr (!ofGl.multisampledFramebuffers) {
        return 0;
    } else {
        // Asked at run time as well, since a build that allows multisampling may meet a context
        // without it, where GL_MAX_SAMPLES is no valid query.
        if (!ofGlHasMultisampledFramebuffers()) return 0;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        return most;
    }
}

unsigned ofGlRenderer::makeTarget(int width, int height, int samples) {
    Target target;
    target.width = width;
    target.height = height;
    target.samples = samples;
    if (!makeTargetObjects(target)) {
        // Some objects may exist by now; the overload taking a Target deletes those with a name
        // and skips the zeros. No handle is used up.
        releaseTarget(target);
        return 0;
    }
    targets[++lastTarget] = target;
    return lastTarget;
}

// The target's GL objects, whatever was bound left bound; false where the GL cannot draw into them.
bool ofGlRenderer::makeTargetObjects(Target& target) {
    GLint boundTexture = 0, boundFramebuffer = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    // The texture has a single level, and GL's default minifying filter wants mipmaps, without
    // which the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No texels are passed, so the contents are undefined until the target is cleared or drawn
    // into.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, target.width, target.height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // With 0 or 1 samples sampledFramebuffer stays 0, which is how drawInto and resolveTarget tell
    // a plain target. Otherwise the new framebuffer is left bound, and the next line undoes that.
    if (complete && target.samples > 1) complete = makeSamples(target);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    return complete;
}

// The framebuffer drawing goes to while multisampled; leaves it bound.
bool ofGlRenderer::makeSamples(Target& target) {
    if constexpr (ofGl.multisampledFramebuffers) {
        const int samples = target.samples;
        glGenRenderbuffers(1, &target.sampledColour);
        glBindRenderbuffer(GL_RENDERBUFFER, target.sampledColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, target.width, target.height);
        glGenRenderbuffers(1, &target.sampledDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.sampledDepth);
        // Depth takes the same sample count as colour: a framebuffer whose attachments differ in
        // samples is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT16, target.width, target.height);
        glGenFramebuffers(1, &target.sampledFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.sampledFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.sampledColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.sampledDepth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    } else {
        return true;
    }
}

void ofGlRenderer::releaseTarget(const Target& target) {
    // GL calls need a current context; without one the names are simply dropped, and the handle's
    // overload still erases the entry.
    if (!platformGlContextCurrent()) return;
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    if (target.texture) glDeleteTextures(1, &target.texture);
    if (target.sampledFramebuffer) glDeleteFramebuffers(1, &target.sampledFramebuffer);
    if (target.sampledColour) glDeleteRenderbuffers(1, &target.sampledColour);
    if (target.sampledDepth) glDeleteRenderbuffers(1, &target.sampledDepth);
}

void ofGlRenderer::releaseTarget(unsigned& handle) {
    const auto kept = targets.find(std::exchange(handle, 0u));
    if (kept == targets.end()) return;
    releaseTarget(kept->second);
    targets.erase(kept);
}

void ofGlRenderer::drawInto(unsigned handle) {
    const auto kept = targets.find(handle);
    if (kept == targets.end()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    const Target& target = kept->second;
    glBindFramebuffer(GL_FRAMEBUFFER, target.sampledFramebuffer ? target.sampledFramebuffer : target.framebuffer);
}

void ofGlRenderer::resolveTarget(unsigned handle) {
    if constexpr (ofGl.multisampledFramebuffers) {
        const auto kept = targets.find(handle);
        // A plain target was drawn straight into its texture, so it has nothing to resolve.
        if (kept == targets.end() || !kept->second.sampledFramebuffer) return;
        const Target& target = kept->second;
        GLint boundFramebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.sampledFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        // Resolving needs both rectangles the same size, hence no scaling. Only colour is copied;
        // the depth beside the texture keeps what it had.
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // GL_FRAMEBUFFER sets both the reading and the drawing binding, so this undoes the two
        // separate ones above.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    }
}

void ofGlRenderer::clearTarget(unsigned handle, float r, float g, float b, float a) {
    const auto kept = targets.find(handle);
    if (kept == targets.end()) return;
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    GLfloat clearColour[4];
    // The clear colour is GL state shared with every other clear, so it is saved here and put back
    // at the end.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(r, g, b, a);
    // Both are cleared, so the texture shows the colour even before a resolve. A name of 0 is
    // skipped, as binding it would clear the default framebuffer.
    for (const unsigned cleared : {kept->second.framebuffer, kept->second.sampledFramebuffer})
        if (cleared) {
            glBindFramebuffer(GL_FRAMEBUFFER, cleared);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
}

unsigned ofGlRenderer::targetTexture(unsigned handle) const {
    const auto kept = targets.find(handle);
    return kept == targets.end() ? 0 : kept->second.texture;
}

void ofGlRenderer::bindTarget(unsigned handle) {
    // An unknown handle leaves the texture that was bound in place.
    if (const unsigned texture = targetTexture(handle)) glBindTexture(GL_TEXTURE_2D, texture);
}

void ofGlRenderer::readTarget(unsigned handle, unsigned char* rgba) {
    const auto kept = targets.find(handle);
    if (kept == targets.end()) return;
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    // The texture's framebuffer, not the sampled one: glReadPixels cannot read multisampled
    // pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, kept->second.framebuffer);
    // Rows follow each other without padding, so the caller's memory needs width x height x 4
    // bytes: 3 by 2 pixels take 24, where an alignment of 8 would stretch each 12-byte row to 16.
    // GL gives the bottom row first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kept->second.width, kept->second.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
}

}  // namespace sparkfield
