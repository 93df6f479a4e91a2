#include "ofFbo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofGlFeatures.h"
#include "../render/ofRendererInUse.h"
#include "ofBlendFactors.h"
#include "ofColorUnit.h"
#include "ofFboFrameEnd.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofQuadCorners.h"
#include "ofScreenSetup.h"
#include "ofTexturedQuads.h"
#include "ofTransform.h"

namespace {

sparkfield::ofRenderer& renderer() { return sparkfield::ofRendererInUse(); }

// Each begin() still open, innermost last: its target, and what drawing went through before it.
struct OpenTarget {
    unsigned target;
    int width, height;
    int viewport[4];
    ofMatrix4x4 projection, modelView;
};
OpenTarget openTargets[OF_MAX_NESTED_FBOS];
int openCount = 0;

// Scratch corners, filled and handed over within a single draw().
float quadVertices[4][2];
float quadTexels[4][2];

// Drawing goes back where it went before the innermost open target's begin().
void endInnermost() {
    // The popped slot stays readable here, since nothing overwrites it before the next begin().
    const OpenTarget& saved = openTargets[--openCount];
    renderer().resolveTarget(saved.target);
    // Back to the enclosing target's surface, or the window's (0 x 0).
    const OpenTarget* enclosing = openCount ? &openTargets[openCount - 1] : nullptr;
    renderer().drawInto(enclosing ? enclosing->target : 0);
    renderer().setViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    sparkfield::ofSetMatrices(saved.projection, saved.modelView);
    sparkfield::ofSetSurfaceSize(enclosing ? enclosing->width : 0, enclosing ? enclosing->height : 0);
    // Comes after the surface switch because the factors depend on where drawing goes. The mode is
    // the current style's, not a saved one, so a mode changed since begin() stays in force.
    sparkfield::ofSetBlendFactors(ofCurrentStyle().blendMode);
}

// A target asked for samples that the GL cannot have draws with one, said once.
void withOneSample(int samples) {
    // exchange returns the old value, so the first call logs and later ones are silent, whichever
    // target asks.
    static bool said = false;
    if (!std::exchange(said, true))
        ofLogf(OF_WARNING, "ofFbo::allocate: %s has no multisampled targets; %d samples asked, 1 drawn",
               sparkfield::ofGl.name, samples);
}

}  // namespace

ofFbo::~ofFbo() { release(); }

// The member initialisers have already made this an empty target, so the assignment finds no
// pixels of its own to let go.
ofFbo::ofFbo(ofFbo&& other) noexcept { *this = std::move(other); }

ofFbo& ofFbo::operator=(ofFbo&& other) noexcept {
    if (this == &other) return *this;
    release();
    target = std::exchange(other.target, 0u);
    sampleCount = std::exchange(other.sampleCount, 0);
    targetWidth = std::exchange(other.targetWidth, 0);
    targetHeight = std::exchange(other.targetHeight, 0);
    // drawnIntoSaid is not taken over: each object remembers for itself whether it has logged.
    return *this;
}

void ofFbo::release() {
    renderer().releaseTarget(target);
    sampleCount = 0;
    targetWidth = targetHeight = 0;
}

bool ofFbo::allocate(int width, int height, int samples) {
    // The old target goes first, so an allocation that fails afterwards does not leave the
    // previous pixels in place.
    release();
    if (!ofHasWindow("ofFbo::allocate")) return false;
    if (!renderer().hasTargets()) {
        ofLogf(OF_ERROR, "ofFbo::allocate: this OpenGL has no framebuffer objects; there is no target");
        return false;
    }
    const int largest = std::min(renderer().largestTextureSide(), OF_MAX_IMAGE_SIDE);
    if (width < 1 || height < 1 || width > largest || height > largest) {
        ofLogf(OF_ERROR, "ofFbo::allocate: %d x %d is no target size (each side 1 to %d)", width, height, largest);
        return false;
    }
    // With a most of 4, asking for 8 gives 4 and a warning, asking for 3 gives 3, and asking for 1
    // or less leaves 0, meaning no multisampling.
    int drawnSamples = 0;
    if (samples > 1) {
        const int most = renderer().mostSamples();
        if (most < 2) {
            withOneSample(samples);
        } else if (samples > most) {
            ofLogf(OF_WARNING, "ofFbo::allocate: %d samples asked, this OpenGL takes at most %d; %d are used", samples,
                   most, most);
            drawnSamples = most;
        } else {
            drawnSamples = samples;
        }
    }
    target = renderer().makeTarget(width, height, drawnSamples);
    if (!target) {
        ofLogf(OF_ERROR, "ofFbo::allocate: OpenGL cannot draw into a %d x %d target; there is no target", width,
               height);
        return false;
    }
    // Samples and size are recorded only once the target exists, so after a failure they still
    // read 0.
    sampleCount = drawnSamples;
    targetWidth = width;
    targetHeight = height;
    // Has to follow the assignment of the target, as clear() does nothing without one.
    clear();
    return true;
}

void ofFbo::clear(const ofColor& color) {
    using sparkfield::unitComponent;
    if (target)
        renderer().clearTarget(target, unitComponent(color.r), unitComponent(color.g), unitComponent(color.b),
                               unitComponent(color.a));
}

void ofFbo::begin() {
    if (!target) {
        ofLogf(OF_ERROR, "ofFbo::begin: the target is not allocated; drawing goes where it went");
        return;
    }
    if (openCount == OF_MAX_NESTED_FBOS) {
        ofLogf(OF_ERROR, "ofFbo::begin: %d targets are open already, the most there can be; drawing goes where it went",
               OF_MAX_NESTED_FBOS);
        return;
    }
    OpenTarget& open = openTargets[openCount++];
    // The id and size are copied rather than the object's address kept, so moving the ofFbo while
    // it is open does not disturb its end().
    open.target = target;
    open.width = targetWidth;
    open.height = targetHeight;
    // Viewport and matrices are read before anything is switched; the calls below replace them,
    // and end() would have nothing to go back to.
    renderer().getViewport(open.viewport);
    open.projection = sparkfield::ofProjectionMatrix();
    open.modelView = sparkfield::ofModelViewMatrix();
    renderer().drawInto(target);
    renderer().setViewport(0, 0, targetWidth, targetHeight);
    sparkfield::ofSetSurfaceSize(targetWidth, targetHeight);
    sparkfield::ofSetBlendFactors(ofCurrentStyle().blendMode);
    sparkfield::ofSetUpPixelDrawing(targetWidth, targetHeight);
}

void sparkfield::ofEndOpenTargets() {
    // An ordinary frame leaves here, before the flag is touched, so the one line is kept for the
    // first frame that needs it.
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
    // Closes the innermost target whichever object this is called on: with A and then B open, the
    // first end() closes B.
    endInnermost();
}

void ofFbo::draw(float x, float y) const {
    draw(x, y, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
}

bool ofFbo::drawnInto() const {
    // The whole stack is searched, not just its top: with B opened inside A, drawing A into B is
    // refused as well.
    const bool open = std::any_of(openTargets, openTargets + openCount,
                                  [&](const OpenTarget& open) { return open.target == target; });
    // Testing open first keeps the flag unset until a draw or bind is really refused.
    if (open && !std::exchange(drawnIntoSaid, true))
        ofLogf(OF_ERROR, "ofFbo: a target cannot be drawn or bound while drawing goes into it; nothing is drawn");
    return open;
}

bool ofFbo::bind() const {
    // An object without a target gives false silently; only the open one is logged.
    if (!target || drawnInto()) return false;
    renderer().bindTarget(target);
    return true;
}

void ofFbo::draw(float x, float y, float width, float height) const {
    if (!bind()) return;
    // Both corner sets come from the same function, so they pair up: the edge at y gets texel row
    // 1 and the edge at y + height gets 1 - 1 = 0.
    sparkfield::ofQuadCorners(quadVertices, x, y, width, height);
    // The texture's rows run from the bottom, as OpenGL drew them.
    sparkfield::ofQuadCorners(quadTexels, 0.0f, 1.0f, 1.0f, -1.0f);
    sparkfield::ofDrawTexturedQuads(quadVertices, quadTexels, 1);
}

bool ofFbo::readToImage(ofImage& image) const {
    if (!target) {
        ofLogf(OF_ERROR, "ofFbo::readToImage: the target is not allocated; there are no pixels to read");
        return false;
    }
    // The image is sized first; if that fails, nothing is read from the target.
    if (!image.allocate(targetWidth, targetHeight)) return false;
    // Four bytes a pixel, widened to size_t before multiplying so that the buffer size is not
    // computed in int.
    const std::size_t row = static_cast<std::size_t>(targetWidth) * 4;
    std::vector<unsigned char> bottomUp(row * targetHeight);
    renderer().readTarget(target, bottomUp.data());
    unsigned char* pixels = image.writablePixels();
    for (int line = 0; line < targetHeight; ++line)
        std::copy_n(&bottomUp[(targetHeight - 1 - line) * row], row, pixels + line * row);
    image.update();
    return true;
}

bool ofFbo::save(const std::string& path) const {
    if (!target) {
        ofLogf(OF_ERROR, "ofFbo::save: the target is not allocated; nothing is written to %s", path.c_str());
        return false;
    }
    ofImage image;
    // The file is attempted only when the pixels were read, and a failure of either step gives
    // false.
    return readToImage(image) && image.save(path);
}
