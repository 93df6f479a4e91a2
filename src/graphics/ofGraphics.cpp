#include "ofGraphics.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr int maxCirclePoints = 1024;
constexpr int circlePoints = 22;
constexpr float circleAngleStep = 0.28559932f;  // 2 pi / 22

ofStyle currentStyle;
bool shapesFilled = true;

struct UnitCircle {
    float points[maxCirclePoints][2];
    int count = 0;
    bool built = false;
};
UnitCircle unitCircle;
float circleVertices[maxCirclePoints][2];
float rectVertices[4][2];

float unitComponent(int component) {
    const float v = component / 255.0f;
    if (v < 0.0f) return 0.0f;
    if (v >= 1.0f) return 1.0f;
    return v;
}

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

void drawShape(const float (*vertices)[2], int count) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(shapesFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP, 0, count);
}

}  // namespace

const ofStyle& ofCurrentStyle() { return currentStyle; }

void ofSetColorRGBA(int r, int g, int b, int a) {
    const float red = unitComponent(r), green = unitComponent(g), blue = unitComponent(b), alpha = unitComponent(a);
    glColor4f(red, green, blue, alpha);
    currentStyle.color = ofColor(red * 255.0f, green * 255.0f, blue * 255.0f, alpha * 255.0f);
}

void ofSetColorHex(int hexColor) {
    const float red = unitComponent((hexColor >> 16) & 0xFF);
    const float green = unitComponent((hexColor >> 8) & 0xFF);
    const float blue = unitComponent(hexColor & 0xFF);
    glColor4f(red, green, blue, 1.0f);
    currentStyle.color = ofColor(red * 255.0f, green * 255.0f, blue * 255.0f, 255.0f);
}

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
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    currentStyle.blending = true;
}

void ofDisableBlending() {
    glDisable(GL_BLEND);
    currentStyle.blending = false;
}

void ofDrawRect(float x, float y, float w, float h) {
    rectVertices[0][0] = x;
    rectVertices[0][1] = y;
    rectVertices[1][0] = x + w;
    rectVertices[1][1] = y;
    rectVertices[2][0] = x + w;
    rectVertices[2][1] = y + h;
    rectVertices[3][0] = x;
    rectVertices[3][1] = y + h;
    drawShape(rectVertices, 4);
}

void ofDrawCircle(float x, float y, float radius) {
    if (!unitCircle.built) buildUnitCircle();
    for (int k = 0; k < unitCircle.count; ++k) {
        circleVertices[k][0] = x + radius * unitCircle.points[k][0];
        circleVertices[k][1] = y + radius * unitCircle.points[k][1];
    }
    drawShape(circleVertices, unitCircle.count);
}

void ofPushTransform() { glPushMatrix(); }

void ofPopTransform() { glPopMatrix(); }

void ofTranslateBy(float x, float y, float z) { glTranslatef(x, y, z); }

void ofClearStyleSmoothing() { currentStyle.smoothing = false; }
