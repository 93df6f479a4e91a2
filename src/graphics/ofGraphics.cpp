#include "ofGraphics.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "../core/ofLog.h"
#include "ofBlendOver.h"
#include "ofColorUnit.h"
#include "ofGl.h"
#include "ofQuadCorners.h"
#include "ofTexturedQuads.h"

namespace {

constexpr int maxCirclePoints = 1024;
constexpr int circlePoints = 22;
constexpr float circleAngleStep = 0.28559932f;  // 2 pi / 22

ofStyle currentStyle;
bool shapesFilled = true;
int savedTransforms = 0;
ofStyle savedStyles[OF_MAX_SAVED_TRANSFORMS];
int savedStyleCount = 0;

struct UnitCircle {
    float points[maxCirclePoints][2];
    int count = 0;
    bool built = false;
};
UnitCircle unitCircle;
float circleVertices[maxCirclePoints][2];
float rectVertices[4][2];
float lineVertices[3][2];

void buildUnitCircle() {
    float angle = 0.0f;
    for (int k = 0; k < circlePoints; ++k) {
        unitCircle.points[k][0] = static_cast<float>(std::cos(static_cast<double>(angle)));
        unitCircle.points[k][1] = static_cast<float>(std::sin(static_cast<double>(angle)));
        angle += circleAngleStep;
    }
    unitCircle.count = circlePoints;
    currentStyle.circleResolution = circlePoints;
    unitCircle.built = true;
}

// A GL without wide lines draws every line one pixel wide, whatever the width asked. There wider lines are drawn as
// the quads a desktop OpenGL fills for them: a segment that runs more across than down is widened up and down by the
// width, the others left and right; each segment on its own, without joins. The buffer grows to the largest shape and
// stays.
std::vector<float> wideLineTriangles;

bool drawnAsWideLines(GLenum mode, const float* vertices, GLsizei stride, int count) {
    const bool lines = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    if (!lines || currentStyle.lineWidth <= 1.0f || count < 2) return false;
    const int floatsPerPoint = stride ? stride / static_cast<int>(sizeof(float)) : 2;
    const auto point = [&](int k) { return vertices + (k % count) * floatsPerPoint; };
    const int segments = mode == GL_LINES ? count / 2 : mode == GL_LINE_STRIP ? count - 1 : count;
    const int firstOfNext = mode == GL_LINES ? 2 : 1;
    const float half = currentStyle.lineWidth * 0.5f;
    wideLineTriangles.clear();
    for (int segment = 0; segment < segments; ++segment) {
        const float* a = point(segment * firstOfNext);
        const float* b = point(segment * firstOfNext + 1);
        const bool across = std::fabs(b[0] - a[0]) >= std::fabs(b[1] - a[1]);
        const float ox = across ? 0.0f : half, oy = across ? half : 0.0f;
        const float triangles[12] = {a[0] - ox, a[1] - oy, b[0] - ox, b[1] - oy, b[0] + ox, b[1] + oy,
                                     a[0] - ox, a[1] - oy, b[0] + ox, b[1] + oy, a[0] + ox, a[1] + oy};
        wideLineTriangles.insert(wideLineTriangles.end(), triangles, triangles + 12);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, wideLineTriangles.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(wideLineTriangles.size() / 2));
    return true;
}

void drawVertices(GLenum mode, const float* vertices, GLsizei stride, int count) {
    sparkfield::ofEndTexturing();
    if (!sparkfield::ofGl.wideLines && drawnAsWideLines(mode, vertices, stride, count)) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, stride, vertices);
    glDrawArrays(mode, 0, count);
}

void drawShape(const float (*vertices)[2], int count) {
    drawVertices(shapesFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP, vertices[0], 0, count);
}

void drawCircle(float x, float y, float radiusX, float radiusY) {
    if (!unitCircle.built) buildUnitCircle();
    for (int k = 0; k < unitCircle.count; ++k) {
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
    glColor4f(red, green, blue, alpha);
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

void ofEnableBlending() {
    glEnable(GL_BLEND);
    sparkfield::ofBlendOver();
    currentStyle.blending = true;
}

void ofDisableBlending() {
    glDisable(GL_BLEND);
    currentStyle.blending = false;
}

void ofDrawRect(float x, float y, float w, float h) {
    sparkfield::ofQuadCorners(rectVertices, x, y, w, h);
    drawShape(rectVertices, 4);
}

void ofDrawRect(const ofRectangle& rect) { ofDrawRect(rect.x, rect.y, rect.width, rect.height); }

void ofDrawCircle(float x, float y, float radius) { drawCircle(x, y, radius, radius); }

void ofDrawEllipse(float x, float y, float width, float height) { drawCircle(x, y, width * 0.5f, height * 0.5f); }

void ofDrawLine(float x1, float y1, float x2, float y2) {
    lineVertices[0][0] = x1;
    lineVertices[0][1] = y1;
    lineVertices[1][0] = x2;
    lineVertices[1][1] = y2;
    drawVertices(GL_LINES, lineVertices[0], 0, 2);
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
    if (!points || count < 2) return;
    const GLenum mode = !closed ? GL_LINE_STRIP : shapesFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP;
    drawVertices(mode, &points[0].x, static_cast<GLsizei>(sizeof(ofPoint)), count);
}

void ofSetLineWidth(float width) {
    if (!(width > 0.0f) || !std::isfinite(width)) {
        ofLogf(OF_ERROR, "ofSetLineWidth: %g is no line width; the width stays %g", width, currentStyle.lineWidth);
        return;
    }
    glLineWidth(width);
    currentStyle.lineWidth = width;
}

void ofSetPointSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        ofLogf(OF_ERROR, "ofSetPointSize: %g is no point size; the size stays %g", size, currentStyle.pointSize);
        return;
    }
    glPointSize(size);
    currentStyle.pointSize = size;
}

void ofPushTransform() {
    if (savedTransforms == OF_MAX_SAVED_TRANSFORMS) {
        ofLogf(OF_ERROR, "ofPushTransform: %d transforms are saved already, the most there can be; nothing is saved",
               OF_MAX_SAVED_TRANSFORMS);
        return;
    }
    ++savedTransforms;
    glPushMatrix();
}

void ofPopTransform() {
    if (savedTransforms == 0) {
        ofLogf(OF_ERROR, "ofPopTransform: no transform is saved (a pop without its ofPushTransform)");
        return;
    }
    --savedTransforms;
    glPopMatrix();
}

void ofTranslateBy(float x, float y, float z) { glTranslatef(x, y, z); }

void ofRotateBy(float degrees) { glRotatef(degrees, 0.0f, 0.0f, 1.0f); }

void ofRotateBy(float degrees, float axisX, float axisY, float axisZ) {
    // OpenGL leaves a rotation about no axis undefined.
    if (axisX == 0.0f && axisY == 0.0f && axisZ == 0.0f) return;
    glRotatef(degrees, axisX, axisY, axisZ);
}

void ofScaleBy(float x, float y, float z) { glScalef(x, y, z); }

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
    const ofStyle& saved = savedStyles[--savedStyleCount];
    ofSetColorRGBA(saved.color);
    if (saved.fill)
        ofFillShapes();
    else
        ofOutlineShapes();
    if (saved.blending)
        ofEnableBlending();
    else
        ofDisableBlending();
    ofSetLineWidth(saved.lineWidth);
    ofSetPointSize(saved.pointSize);
}

void ofClearStyleSmoothing() { currentStyle.smoothing = false; }
