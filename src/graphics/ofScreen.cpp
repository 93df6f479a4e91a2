#include "ofScreen.h"

#include <cmath>

#include "../core/ofCurrentWindow.h"
#include "../render/ofRendererInUse.h"
#include "ofGraphics.h"
#include "ofScreenSetup.h"
#include "ofTransform.h"

namespace {

ofFloatColor backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
bool backgroundAutoClear = true;

void storeBackground(float r, float g, float b) {
    backgroundColor = {r, g, b, 1.0f};
    if (!backgroundAutoClear) sparkfield::ofRendererInUse().clear(r, g, b, 1.0f);
}

}  // namespace

void ofSetBackground(int r, int g, int b) { storeBackground(r / 255.0f, g / 255.0f, b / 255.0f); }

void ofSetBackground(const ofColor& color) { storeBackground(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f); }

const ofFloatColor& ofBackgroundColor() { return backgroundColor; }

bool ofBackgroundAutoClear() { return backgroundAutoClear; }

void ofSetBackgroundAutoClear(bool autoClear) { backgroundAutoClear = autoClear; }

void ofInitDrawingState() {
    sparkfield::ofBeginRendererForContext();
    ofClearStyleSmoothing();
    ofDisableBlending();
    storeBackground(200 / 255.0f, 200 / 255.0f, 200 / 255.0f);
    ofSetColorRGBA(255, 255, 255, 255);
}

namespace {

// The offscreen target's size while drawing goes to one; 0 x 0 while it goes to the window.
int surfaceWidth = 0, surfaceHeight = 0;

}  // namespace

int sparkfield::ofSurfaceWidth() { return surfaceWidth ? surfaceWidth : ofWindowWidth(); }

int sparkfield::ofSurfaceHeight() { return surfaceWidth ? surfaceHeight : ofWindowHeight(); }

bool sparkfield::ofDrawingIntoTarget() { return surfaceWidth != 0; }

void sparkfield::ofSetSurfaceSize(int width, int height) {
    surfaceWidth = width;
    surfaceHeight = height;
}

void ofPrepareScreen() {
    if (!ofHasWindow("ofPrepareScreen")) return;
    sparkfield::ofSetUpPixelDrawing(ofWindowWidth(), ofWindowHeight());
}

void sparkfield::ofSetUpPixelDrawing(int w, int height) {
    // A window 0 pixels high (minimised) is set up as 1 pixel high, like the viewport, to keep the matrices finite.
    const int h = height < 1 ? 1 : height;
    const float halfW = w * 0.5f;
    const float halfH = h * 0.5f;
    const float dist = halfH / std::tan(0.5235988f);
    const float nearDist = dist / 10.0f;
    const float farDist = dist * 10.0f;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);

    // The eye at (halfW, halfH, dist) looking down the z axis at the window's middle, y up: what a look-at gives for
    // these points, written as the translation it comes to.
    ofMatrix4x4 modelView;
    modelView.translate(-halfW, -halfH, -dist);
    modelView.scale(1.0f, -1.0f, 1.0f);
    modelView.translate(0.0f, static_cast<float>(-h), 0.0f);
    ofSetMatrices(ofMatrix4x4::perspective(60.0, aspect, nearDist, farDist), modelView);
}
