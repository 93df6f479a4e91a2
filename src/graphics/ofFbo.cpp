#include "ofFbo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../platform/platformGlFunctions.h"
#include "../render/ofGl.h"
#include "ofBlendOver.h"
#include "ofColorUnit.h"
#include "ofFboFrameEnd.h"
#include "ofImage.h"
#include "ofQuadCorners.h"
#include "ofScreenSetup.h"
#include "ofTexturedQuads.h"
#include "ofTransform.h"

namespace {

// Each begin() still open, innermost last: where drawing went before it, and its own target (its size, and where a
// multisampled one resolves its samples from and into at end()).
struct OpenTarget {
    GLuint sampled, resolved;
    GLint framebuffer;
    GLint viewport[4];
    sparkfield::ofMatrix4 projection, modelView;
    int width, height;
};
OpenTarget openTargets[OF_MAX_NESTED_FBOS];
int openCount = 0;

float quadVertices[4][2];
float quadTexels[4][2];

// The samples drawn into an open target since its begin(), into its pixels.
void resolveSamples(const OpenTarget& open) {
    if constexpr (sparkfield::ofGl.multisampledFramebuffers) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, open.sampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, open.resolved);
        glBlitFramebuffer(0, 0, open.width, open.height, 0, 0, open.width, open.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
}

// Drawing goes back where it went before the innermost open target's begin().
void endInnermost() {
    const OpenTarget& saved = openTargets[--openCount];
    if (saved.sampled) resolveSamples(saved);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.framebuffer));
    glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    sparkfield::ofSetMatrices(saved.projection, saved.modelView);
    // Back to the enclosing target's surface, or the window's (0 x 0).
    const OpenTarget* enclosing = openCount ? &openTargets[openCount - 1] : nullptr;
    sparkfield::ofSetSurfaceSize(enclosing ? enclosing->width : 0, enclosing ? enclosing->height : 0);
    sparkfield::ofBlendOver();
}

// A target asked for samples that the GL cannot have draws with one, said once.
bool withOneSample(int samples) {
    static bool said = false;
    if (!std::exchange(said, true))
        ofLogf(OF_WARNING, "ofFbo::allocate: %s has no multisampled targets; %d samples asked, 1 drawn",
               sparkfield::ofGl.name, samples);
    return true;
}

}  // namespace

ofFbo::~ofFbo() { release(); }

ofFbo::ofFbo(ofFbo&& other) noexcept { *this = std::move(other); }

ofFbo& ofFbo::operator=(ofFbo&& other) noexcept {
    if (this == &other) return *this;
    release();
    framebuffer = std::exchange(other.framebuffer, 0u);
    texture = std::exchange(other.texture, 0u);
    depth = std::exchange(other.depth, 0u);
    sampledFramebuffer = std::exchange(other.sampledFramebuffer, 0u);
    sampledColour = std::exchange(other.sampledColour, 0u);
    sampledDepth = std::exchange(other.sampledDepth, 0u);
    sampleCount = std::exchange(other.sampleCount, 0);
    targetWidth = std::exchange(other.targetWidth, 0);
    targetHeight = std::exchange(other.targetHeight, 0);
    return *this;
}

void ofFbo::release() {
    // The texture comes first and goes last: without it there is nothing to let go.
    if (texture && sparkfield::platformGlContextCurrent()) {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (texture) glDeleteTextures(1, &texture);
        if (sampledFramebuffer) glDeleteFramebuffers(1, &sampledFramebuffer);
        if (sampledColour) glDeleteRenderbuffers(1, &sampledColour);
        if (sampledDepth) glDeleteRenderbuffers(1, &sampledDepth);
    }
    framebuffer = texture = depth = sampledFramebuffer = sampledColour = sampledDepth = 0;
    sampleCount = 0;
    targetWidth = targetHeight = 0;
}

bool ofFbo::allocate(int width, int height, int samples) {
    release();
    if (!ofHasWindow("ofFbo::allocate")) return false;
    if (!sparkfield::ofGlHasFramebuffers()) {
        ofLogf(OF_ERROR, "ofFbo::allocate: this OpenGL has no framebuffer objects; there is no target");
        return false;
    }
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    largest = std::min<GLint>(largest, OF_MAX_IMAGE_SIDE);
    if (width < 1 || height < 1 || width > largest || height > largest) {
        ofLogf(OF_ERROR, "ofFbo::allocate: %d x %d is no target size (each side 1 to %d)", width, height, largest);
        return false;
    }
    GLint boundTexture = 0, boundFramebuffer = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    targetWidth = width;
    targetHeight = height;
    if (complete && samples > 1) complete = allocateSamples(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    if (!complete) {
        release();
        ofLogf(OF_ERROR, "ofFbo::allocate: OpenGL cannot draw into a %d x %d target; there is no target", width,
               height);
        return false;
    }
    clear();
    return true;
}

// The framebuffer drawing goes to while multisampled, of `samples` a pixel (at most OpenGL's most); leaves it bound.
bool ofFbo::allocateSamples(int samples) {
    if constexpr (!sparkfield::ofGl.multisampledFramebuffers) {
        return withOneSample(samples);
    } else {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        if (most < 2 || !sparkfield::ofGlHasMultisampledFramebuffers()) return withOneSample(samples);
        if (samples > most) {
            ofLogf(OF_WARNING, "ofFbo::allocate: %d samples asked, this OpenGL takes at most %d; %d are used", samples,
                   most, most);
            samples = most;
        }
        glGenRenderbuffers(1, &sampledColour);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, targetWidth, targetHeight);
        glGenRenderbuffers(1, &sampledDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT16, targetWidth, targetHeight);
        glGenFramebuffers(1, &sampledFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampledDepth);
        sampleCount = samples;
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
}

void ofFbo::clear(const ofColor& color) {
    if (!framebuffer) return;
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    using sparkfield::unitComponent;
    glClearColor(unitComponent(color.r), unitComponent(color.g), unitComponent(color.b), unitComponent(color.a));
    for (const unsigned cleared : {framebuffer, sampledFramebuffer})
        if (cleared) {
            glBindFramebuffer(GL_FRAMEBUFFER, cleared);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
}

void ofFbo::begin() {
    if (!framebuffer) {
        ofLogf(OF_ERROR, "ofFbo::begin: the target is not allocated; drawing goes where it went");
        return;
    }
    if (openCount == OF_MAX_NESTED_FBOS) {
        ofLogf(OF_ERROR, "ofFbo::begin: %d targets are open already, the most there can be; drawing goes where it went",
               OF_MAX_NESTED_FBOS);
        return;
    }
    OpenTarget& open = openTargets[openCount++];
    open.sampled = sampledFramebuffer;
    open.resolved = framebuffer;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &open.framebuffer);
    glGetIntegerv(GL_VIEWPORT, open.viewport);
    open.projection = sparkfield::ofProjectionMatrix();
    open.modelView = sparkfield::ofModelViewMatrix();
    open.width = targetWidth;
    open.height = targetHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer ? sampledFramebuffer : framebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    sparkfield::ofSetSurfaceSize(targetWidth, targetHeight);
    sparkfield::ofBlendOver();
    sparkfield::ofSetUpPixelDrawing(targetWidth, targetHeight);
}

void sparkfield::ofEndOpenTargets() {
    if (openCount == 0) return;
    static bool said = false;
    if (!std::exchange(said, true))
        ofLogf(OF_ERROR,
               "ofFbo: %d target%s still open at the end of the frame (a begin without its end); ended there, and "
               "in later frames without a line",
               openCount, openCount == 1 ? " was" : "s were");
    while (openCount) endInnermost();
}

void ofFbo::end() {
    if (openCount == 0) {
        ofLogf(OF_ERROR, "ofFbo::end: no target is open (an end without its begin)");
        return;
    }
    endInnermost();
}

void ofFbo::draw(float x, float y) const {
    draw(x, y, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
}

bool ofFbo::drawnInto() const {
    const bool open = std::any_of(openTargets, openTargets + openCount,
                                  [&](const OpenTarget& target) { return target.resolved == framebuffer; });
    if (open && !std::exchange(drawnIntoSaid, true))
        ofLogf(OF_ERROR, "ofFbo: a target cannot be drawn or bound while drawing goes into it; nothing is drawn");
    return open;
}

bool ofFbo::bind() const {
    if (!framebuffer || drawnInto()) return false;
    glBindTexture(GL_TEXTURE_2D, texture);
    return true;
}

void ofFbo::draw(float x, float y, float width, float height) const {
    if (!bind()) return;
    sparkfield::ofQuadCorners(quadVertices, x, y, width, height);
    // The texture's rows run from the bottom, as OpenGL drew them.
    sparkfield::ofQuadCorners(quadTexels, 0.0f, 1.0f, 1.0f, -1.0f);
    sparkfield::ofDrawTexturedQuads(quadVertices, quadTexels, 1);
}

bool ofFbo::readToImage(ofImage& image) const {
    if (!framebuffer) {
        ofLogf(OF_ERROR, "ofFbo::readToImage: the target is not allocated; there are no pixels to read");
        return false;
    }
    if (!image.allocate(targetWidth, targetHeight)) return false;
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t row = static_cast<std::size_t>(targetWidth) * 4;
    std::vector<unsigned char> bottomUp(row * targetHeight);
    glReadPixels(0, 0, targetWidth, targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    unsigned char* pixels = image.writablePixels();
    for (int line = 0; line < targetHeight; ++line)
        std::copy_n(&bottomUp[(targetHeight - 1 - line) * row], row, pixels + line * row);
    image.update();
    return true;
}

bool ofFbo::save(const std::string& path) const {
    if (!framebuffer) {
        ofLogf(OF_ERROR, "ofFbo::save: the target is not allocated; nothing is written to %s", path.c_str());
        return false;
    }
    ofImage image;
    return readToImage(image) && image.save(path);
}
