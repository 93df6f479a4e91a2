#pragma once
/// @file
/// Immediate-mode drawing in window pixels: the current colour, filled or outlined shapes, alpha blending,
/// rectangles, 22-point circles and the model-view transform. Setters change OpenGL at once and keep the
/// process-wide style record in step. Shapes come from fixed process-wide vertex buffers: nothing is allocated per
/// shape. All of it runs on the thread that owns the GL context.

/// A colour of four floats; inside the style record the components are on the 0-255 scale.
class ofColor {
public:
    constexpr ofColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    virtual ~ofColor() = default;
    float r, g, b, a;
};

/// The current drawing style. Polygon winding, rectangle mode and line width keep their starting values.
class ofStyle {
public:
    constexpr ofStyle() = default;
    virtual ~ofStyle() = default;
    ofColor color{255.0f, 255.0f, 255.0f, 255.0f};
    int polygonWindingMode = 100130;  ///< GLU_TESS_WINDING_ODD
    int rectMode = 0;                 ///< the rectangle's point is its top-left corner
    bool fill = true;
    bool blending = false;
    bool smoothing = false;
    int circleResolution = 20;  ///< 22 once the circle table is built
    float lineWidth = 1.0f;
};

const ofStyle& ofCurrentStyle();

/// Components on the 0-255 scale; each is divided by 255 and clamped to 0..1 for OpenGL.
void ofSetColorRGBA(int r, int g, int b, int a);
/// 0xRRGGBB, opaque; the top byte is ignored.
void ofSetColorHex(int hexColor);
void ofFillShapes();
void ofOutlineShapes();
/// Blends with GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA.
void ofEnableBlending();
/// Leaves the blend function as it was.
void ofDisableBlending();
/// Top-left corner at (x, y); a negative width or height extends left of x or above y.
void ofDrawRect(float x, float y, float w, float h);
/// 22 points from the rightmost one, clockwise on screen; filled as a fan around the first point.
void ofDrawCircle(float x, float y, float radius);
void ofPushTransform();
void ofPopTransform();
void ofTranslateBy(float x, float y, float z);

/// For the screen setup of a freshly created context.
void ofClearStyleSmoothing();
