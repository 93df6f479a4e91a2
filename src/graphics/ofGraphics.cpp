/*
 * Draws 2-D shapes through whichever renderer is in use and keeps a CPU-side record of style and
 * transform beside it. Setters for colour, blending, line width and point size pass the value to
 * the renderer and note it in currentStyle; transform calls change modelView and hand the whole
 * matrix over. Shape calls fill shared vertex buffers and end in drawVertices, closed shapes as a
 * fan or a loop as shapesFilled says. Pushes save only the CPU record, and pops send saved values
 * back to the renderer. This state is process-wide and unlocked, so calls must stay on one thread.
 */
#include "ofGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofRendererInUse.h"
#include "ofBlendFactors.h"
#include "ofColorUnit.h"
#include "ofQuadCorners.h"
#include "ofTransform.h"

namespace {

constexpr int maxCirclePoints = 1024;
constexpr int circlePoints = 22;

ofStyle currentStyle;
// Kept equal to currentStyle.fill by ofFillShapes and ofOutlineShapes; the drawing code reads this
// one, so change both together.
bool shapesFilled = true;
// The transform on the CPU: what the renderer draws through, and the model-views saved.
ofMatrix4x4 projection, modelView;
ofMatrix4x4 savedModelViews[OF_MAX_SAVED_TRANSFORMS];
int savedTransforms = 0;
ofStyle savedStyles[OF_MAX_SAVED_TRANSFORMS];
// Counts the saved styles and is also the next free index: a push writes there and then adds one,
// a pop subtracts one and then reads.
int savedStyleCount = 0;

// Cosine and sine pairs on a circle of radius 1, worked out once so that drawing a circle costs
// only a scale and a shift for each point. Only the first `count` entries mean anything.
struct UnitCircle {
    float points[maxCirclePoints][2];
    int count = 0;
    bool built = false;
};
UnitCircle unitCircle;
// Scratch buffers that the next shape of the same kind overwrites, so the renderer must have read
// the vertices by the time its draw call returns.
float circleVertices[maxCirclePoints][2];
float rectVertices[4][2];
// Lines use the first two entries, triangles all three.
float lineVertices[3][2];

// `count` points from angle 0, each step 2 pi / count as a float (0.28559932 for 22), summed in floats.
void buildUnitCircle(int count) {
    const auto step = static_cast<float>(2.0 * M_PI / count);
    float angle = 0.0f;
    for (int k = 0; k < count; ++k) {
        unitCircle.points[k][0] = static_cast<float>(std::cos(static_cast<double>(angle)));
        unitCircle.points[k][1] = static_cast<float>(std::sin(static_cast<double>(angle)));
        angle += step;
    }
    unitCircle.count = count;
    // Keeps the style record in step even when the table is built by the first circle drawn and
    // not by ofSetCircleResolution.
    currentStyle.circleResolution = count;
    unitCircle.built = true;
}

sparkfield::ofRenderer& renderer() { return sparkfield::ofRendererInUse(); }

// The one way from this code's shapes to the renderer. `stride` is the distance in bytes from one
// point to the next; the callers with packed x, y pairs pass 0.
void drawVertices(sparkfield::ofPrimitive primitive, const float* positions, int stride, int count) {
    sparkfield::ofVertices vertices;
    vertices.positions = positions;
    vertices.stride = stride;
    vertices.count = count;
    renderer().draw(primitive, vertices);
}

void drawShape(const float (*vertices)[2], int count) {
    using sparkfield::ofPrimitive;
    // A fan fills correctly because the shapes sent here (rectangles, triangles, circles) are
    // convex; the loop joins the last point back to the first.
    drawVertices(shapesFilled ? ofPrimitive::triangleFan : ofPrimitive::lineLoop, vertices[0], 0, count);
}

void drawCircle(float x, float y, float radiusX, float radiusY) {
    // Built at first use with 22 points, unless ofSetCircleResolution has already made a table of
    // another size.
    if (!unitCircle.built) buildUnitCircle(circlePoints);
    for (int k = 0; k < unitCircle.count; ++k) {
        // Entry 0 is (1, 0), so a circle of radius 10 around (100, 50) starts at (110, 50).
        circleVertices[k][0] = x + radiusX * unitCircle.points[k][0];
        circleVertices[k][1] = y + radiusY * unitCircle.points[k][1];
    }
    drawShape(circleVertices, unitCircle.count);
}

}  // namespace

const ofStyle& ofCurrentStyle() { return currentStyle; }

void ofSetColorRGBA(int r, int g, int b, int a) {
    ofSetColorRGBA(ofColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)));
}

void ofSetColorRGBA(const ofColor& color) {
    using sparkfield::unitComponent;
    const float red = unitComponent(color.r), green = unitComponent(color.g), blue = unitComponent(color.b);
    const float alpha = unitComponent(color.a);
    renderer().setColour(red, green, blue, alpha);
    // Records the clamped colour, not the one asked for: a red of 300 becomes 1 for the renderer
    // and reads back as 255. ofPopStyle can therefore pass the record through here again unchanged
    // in range.
    currentStyle.color = ofColor(red * 255.0f, green * 255.0f, blue * 255.0f, alpha * 255.0f);
}

void ofSetColorHex(int hexColor) { ofSetColorRGBA(ofColor::fromHex(hexColor)); }

void ofFillShapes() {
    shapesFilled = true;
    currentStyle.fill = true;
}

void ofOutlineShapes() {
    shapesFilled = false;
    currentStyle.fill = false;
}

void ofEnableBlending() { ofEnableBlendMode(OF_BLENDMODE_ALPHA); }

void ofDisableBlending() {
    renderer().setBlending(false);
    currentStyle.blending = false;
    // ofPopStyle restores blending from blendMode alone, so the mode has to say disabled here and
    // not keep the last one used.
    currentStyle.blendMode = OF_BLENDMODE_DISABLED;
}

void ofEnableBlendMode(ofBlendMode mode) {
    // Checked before anything is touched, so a number cast to ofBlendMode from outside the enum
    // leaves renderer and record alone.
    if (mode < OF_BLENDMODE_DISABLED || mode > OF_BLENDMODE_SCREEN) {
        ofLogf(OF_ERROR, "ofEnableBlendMode: %d is no blend mode; blending stays as it was", static_cast<int>(mode));
        return;
    }
    if (mode == OF_BLENDMODE_DISABLED) {
        ofDisableBlending();
        return;
    }
    renderer().setBlending(true);
    sparkfield::ofSetBlendFactors(mode);
    currentStyle.blending = true;
    currentStyle.blendMode = mode;
}

void ofDrawRect(float x, float y, float w, float h) {
    sparkfield::ofQuadCorners(rectVertices, x, y, w, h);
    drawShape(rectVertices, 4);
}

void ofDrawRect(const ofRectangle& rect) { ofDrawRect(rect.x, rect.y, rect.width, rect.height); }

void ofDrawCircle(float x, float y, float radius) { drawCircle(x, y, radius, radius); }

void ofSetCircleResolution(int points) {
    if (points < 3 || points > maxCirclePoints) {
        // Before a table exists its count is still 0, so the message names the 22 points the first
        // circle would get.
        ofLogf(OF_ERROR, "ofSetCircleResolution: %d is no circle resolution (3 to %d points); circles keep %d", points,
               maxCirclePoints, unitCircle.built ? unitCircle.count : circlePoints);
        return;
    }
    buildUnitCircle(points);
}

// Width and height are full extents while drawCircle takes radii, hence the halves: 40 by 20 gives
// radii 20 and 10.
void ofDrawEllipse(float x, float y, float width, float height) { drawCircle(x, y, width * 0.5f, height * 0.5f); }

void ofDrawLine(float x1, float y1, float x2, float y2) {
    lineVertices[0][0] = x1;
    lineVertices[0][1] = y1;
    lineVertices[1][0] = x2;
    lineVertices[1][1] = y2;
    drawVertices(sparkfield::ofPrimitive::lines, lineVertices[0], 0, 2);
}

void ofDrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    lineVertices[0][0] = x1;
    lineVertices[0][1] = y1;
    lineVertices[1][0] = x2;
    lineVertices[1][1] = y2;
    lineVertices[2][0] = x3;
    lineVertices[2][1] = y3;
    drawShape(lineVertices, 3);
}

// The points' own x and y, read in place: a point's x and y lie side by side, one point's size apart.
void ofDrawShape(const ofPoint* points, int count, bool closed) {
    // Tested first because &points[0].x below needs a real array.
    if (!points || count < 2) return;
    using sparkfield::ofPrimitive;
    // An open shape is a line strip even while shapes are filled; only a closed one looks at
    // shapesFilled.
    const ofPrimitive primitive = !closed        ? ofPrimitive::lineStrip
                                  : shapesFilled ? ofPrimitive::triangleFan
                                                 : ofPrimitive::lineLoop;
    drawVertices(primitive, &points[0].x, static_cast<int>(sizeof(ofPoint)), count);
}

void ofSetLineWidth(float width) {
    // Written as a negated comparison so that NaN, for which width > 0 is false, is refused along
    // with zero and negative widths; isfinite then stops infinity.
    if (!(width > 0.0f) || !std::isfinite(width)) {
        ofLogf(OF_ERROR, "ofSetLineWidth: %g is no line width; the width stays %g", width, currentStyle.lineWidth);
        return;
    }
    renderer().setLineWidth(width);
    currentStyle.lineWidth = width;
}

void ofSetPointSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        ofLogf(OF_ERROR, "ofSetPointSize: %g is no point size; the size stays %g", size, currentStyle.pointSize);
        return;
    }
    renderer().setPointSize(size);
    currentStyle.pointSize = size;
}

void ofEnableRoundPoints() {
    renderer().setRoundPoints(true);
    currentStyle.roundPoints = true;
}

// Depth testing has no field in ofStyle, so ofPushStyle and ofPopStyle neither save nor restore
// it.
void ofEnableDepthTest() { renderer().setDepthTest(true); }

void ofDisableDepthTest() { renderer().setDepthTest(false); }

void ofDisableRoundPoints() {
    renderer().setRoundPoints(false);
    currentStyle.roundPoints = false;
}

void ofPushTransform() {
    if (savedTransforms == OF_MAX_SAVED_TRANSFORMS) {
        ofLogf(OF_ERROR, "ofPushTransform: %d transforms are saved already, the most there can be; nothing is saved",
               OF_MAX_SAVED_TRANSFORMS);
        return;
    }
    // The renderer is not told, because saving leaves the current transform as it is.
    savedModelViews[savedTransforms++] = modelView;
}

void ofPopTransform() {
    if (savedTransforms == 0) {
        ofLogf(OF_ERROR, "ofPopTransform: no transform is saved (a pop without its ofPushTransform)");
        return;
    }
    modelView = savedModelViews[--savedTransforms];
    renderer().setModelView(modelView);
}

void ofTranslateBy(float x, float y, float z) {
    modelView.translate(x, y, z);
    renderer().setModelView(modelView);
}

void ofRotateBy(float degrees) { ofRotateBy(degrees, 0.0f, 0.0f, 1.0f); }

void ofRotateBy(float degrees, float axisX, float axisY, float axisZ) {
    // A zero axis gives no direction to turn about, so the matrix is left alone and nothing is
    // sent.
    if (axisX == 0.0f && axisY == 0.0f && axisZ == 0.0f) return;
    modelView.rotate(degrees, axisX, axisY, axisZ);
    renderer().setModelView(modelView);
}

void ofScaleBy(float x, float y, float z) {
    modelView.scale(x, y, z);
    renderer().setModelView(modelView);
}

void ofPushStyle() {
    if (savedStyleCount == OF_MAX_SAVED_TRANSFORMS) {
        ofLogf(OF_ERROR, "ofPushStyle: %d styles are saved already, the most there can be; nothing is saved",
               OF_MAX_SAVED_TRANSFORMS);
        return;
    }
    savedStyles[savedStyleCount++] = currentStyle;
}

void ofPopStyle() {
    if (savedStyleCount == 0) {
        ofLogf(OF_ERROR, "ofPopStyle: no style is saved (a pop without its ofPushStyle)");
        return;
    }
    // A reference into the stack is enough: the setters below write currentStyle and never
    // savedStyles, so the entry holds still while it is read.
    const ofStyle& saved = savedStyles[--savedStyleCount];
    // Goes through the public setters and does not copy the struct, so that the renderer's state
    // changes together with the record.
    ofSetColorRGBA(saved.color);
    if (saved.fill)
        ofFillShapes();
    else
        ofOutlineShapes();
    ofEnableBlendMode(saved.blendMode);
    ofSetLineWidth(saved.lineWidth);
    ofSetPointSize(saved.pointSize);
    if (saved.roundPoints)
        ofEnableRoundPoints();
    else
        ofDisableRoundPoints();
}

void ofClearStyleSmoothing() { currentStyle.smoothing = false; }

void ofSetRenderer(ofRendererType type) {
    // The enum's type would let a cast bring in other numbers, so both known values are named.
    if (type != OF_RENDERER_GL1 && type != OF_RENDERER_PROGRAMMABLE) {
        ofLogf(OF_ERROR, "ofSetRenderer: %d is no renderer; the renderer stays as it was", static_cast<int>(type));
        return;
    }
    if (ofHasWindow()) {
        ofLogf(OF_ERROR, "ofSetRenderer: the window is open already; the renderer is chosen before it opens");
        return;
    }
    sparkfield::ofWantProgrammableRenderer(type == OF_RENDERER_PROGRAMMABLE);
}

ofRendererType ofGetRenderer() {
    const bool programmable =
        ofHasWindow() ? sparkfield::ofProgrammableRendererInUse() : sparkfield::ofProgrammableRendererWanted();
    return programmable ? OF_RENDERER_PROGRAMMABLE : OF_RENDERER_GL1;
}

void ofFlushDrawing() { renderer().flush(); }

void ofSetClip(int x, int y, int width, int height) {
    // Negative sizes become 0, an empty clip that draws nothing; passed on as they are, they would
    // look like the -1 by -1 with which ofClearClip lifts the clip.
    renderer().setClip(x, y, std::max(width, 0), std::max(height, 0));
}

void ofClearClip() { renderer().setClip(0, 0, -1, -1); }

const ofMatrix4x4& sparkfield::ofProjectionMatrix() { return projection; }

const ofMatrix4x4& sparkfield::ofModelViewMatrix() { return modelView; }

// Replaces both matrices and tells the renderer. The saved model-views stay, so a later
// ofPopTransform still brings back one saved before this call.
void sparkfield::ofSetMatrices(const ofMatrix4x4& projectionMatrix, const ofMatrix4x4& modelViewMatrix) {
    projection = projectionMatrix;
    modelView = modelViewMatrix;
    renderer().setProjection(projection);
    renderer().setModelView(modelView);
}
