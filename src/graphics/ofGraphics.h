#pragma once
/// @file
/// Immediate-mode drawing in window pixels: the current colour, filled or outlined shapes, blending, lines,
/// rectangles, triangles, circles and ellipses (22 points unless set), shapes from points, and the model-view
/// transform. Setters change OpenGL at once and keep the process-wide style record in step. Shapes come from fixed
/// process-wide vertex buffers: nothing is allocated per shape. All of it runs on the thread that owns the GL context.

#include "../core/ofPoint.h"
#include "../utils/ofRectangle.h"
#include "ofBlendMode.h"
#include "ofColor.h"

/// \headerfile ofGraphics.h <sparkfield/sparkfield.h>
/// The current drawing style, as the setters left it. Polygon winding and rectangle mode keep their starting
/// values.
class ofStyle {
public:
    constexpr ofStyle() = default;
    virtual ~ofStyle() = default;
    ofColor color{255.0f, 255.0f, 255.0f, 255.0f};  ///< the current colour, 0-255 (white at the start)
    int polygonWindingMode = 100130;                ///< GLU_TESS_WINDING_ODD
    int rectMode = 0;                               ///< the rectangle's point is its top-left corner
    bool fill = true;                               ///< shapes filled (true, the start) or outlined
    bool blending = false;                          ///< blending on (off at the start)
    bool smoothing = false;                         ///< line smoothing (off; the layer never turns it on)
    int circleResolution = 20;                      ///< 22 once the circle table is built (ofSetCircleResolution)
    float lineWidth = 1.0f;                         ///< in pixels (1 at the start)
    float pointSize = 1.0f;                         ///< a mesh's points' side in pixels (1 at the start)
    ofBlendMode blendMode = OF_BLENDMODE_DISABLED;  ///< how blending mixes (disabled at the start)
    bool roundPoints = false;                       ///< a mesh's points drawn round (square at the start)
};

/// The current drawing style.
const ofStyle& ofCurrentStyle();

/// The current colour from `r`, `g`, `b` and `a` (alpha), on the 0-255 scale; each is divided by 255 and clamped to
/// 0..1 for OpenGL.
void ofSetColorRGBA(int r, int g, int b, int a);
/// The current colour `color`, its components on the 0-255 scale, each divided by 255 and clamped to 0..1.
void ofSetColorRGBA(const ofColor& color);
/// The current colour from `hexColor`, 0xRRGGBB, opaque; the top byte is ignored.
void ofSetColorHex(int hexColor);
/// Rectangles, circles, ellipses, triangles and closed shapes are filled from now on (the start).
void ofFillShapes();
/// Rectangles, circles, ellipses, triangles and closed shapes are drawn as outlines from now on.
void ofOutlineShapes();
/// Blends with GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA: ofEnableBlendMode(OF_BLENDMODE_ALPHA).
void ofEnableBlending();
/// Leaves the blend function as it was.
void ofDisableBlending();
/// Blends what is drawn from now on in `mode` (OF_BLENDMODE_DISABLED: ofDisableBlending), on both renderers and in
/// the page; into an offscreen target alpha adds up as coverage in every mode, so that a target cleared opaque stays
/// opaque. A value that is no mode is one OF_ERROR line and changes nothing.
void ofEnableBlendMode(ofBlendMode mode);
/// A rectangle `w` wide and `h` high, its top-left corner at (`x`, `y`); a negative width or height extends left
/// of x or above y.
void ofDrawRect(float x, float y, float w, float h);
/// The rectangle `rect`, as ofDrawRect(rect.x, rect.y, rect.width, rect.height).
void ofDrawRect(const ofRectangle& rect);
/// A circle of `radius` pixels around (`x`, `y`): 22 points (ofSetCircleResolution) from the rightmost one,
/// clockwise on screen; filled as a fan around the first point.
void ofDrawCircle(float x, float y, float radius);
/// Circles and ellipses have `points` points from now on (3 to 1024; 22 until it is called), from the rightmost one,
/// evenly spaced; another number is one OF_ERROR line and changes nothing. The style's circle resolution says it.
void ofSetCircleResolution(int points);
/// The circle's points stretched to `width` and `height`, around the centre (`x`, `y`).
void ofDrawEllipse(float x, float y, float width, float height);
/// A line from (`x1`, `y1`) to (`x2`, `y2`) in the current colour and line width; filling does not apply.
void ofDrawLine(float x1, float y1, float x2, float y2);
/// The triangle of corners (`x1`, `y1`), (`x2`, `y2`) and (`x3`, `y3`), filled or outlined.
void ofDrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
/// The `count` `points` in order (their x and y; z is ignored), drawn where they lie: filled (when shapes are filled
/// and the shape is closed) as a fan around the first point, which is exact for convex shapes; otherwise their outline,
/// back to the first point when `closed`. Nothing for fewer than two points, or a null array.
void ofDrawShape(const ofPoint* points, int count, bool closed = true);
/// The `width` of lines and outlines in pixels (1 at the start); a width that is no number above 0 is logged and
/// ignored. OpenGL may draw wide lines only up to a width of its own. In the browser, whose WebGL draws lines one
/// pixel wide, wider lines are drawn as the quads a desktop OpenGL fills (widened across the window's axis they run
/// less along), so that they show alike.
void ofSetLineWidth(float width);
/// The side in pixels of the square points a mesh draws (1 at the start); a size that is no number above 0 is logged
/// and ignored. OpenGL may draw points only up to a size of its own.
void ofSetPointSize(float size);
/// A mesh's points are drawn from now on as discs ofSetPointSize pixels across, on both renderers and in the page.
void ofEnableRoundPoints();
/// A mesh's points are squares of ofSetPointSize pixels from now on (the start).
void ofDisableRoundPoints();
/// From now on a pixel is drawn only where it is as near as what is there or nearer (its depth at most the depth
/// kept), so that near shapes hide far ones whatever the order they are drawn in; shapes of one depth (all of 2-D)
/// go over each other in order as without it. Off at the start. Every frame, and every target's clear, clears depth
/// to the farthest.
void ofEnableDepthTest();
/// Pixels are drawn over what is there whatever its depth (the start).
void ofDisableDepthTest();
/// The most transforms (and, apart, styles) saved at once: OpenGL's model-view stack holds at least 32, of which
/// the current transform takes one and the layer's text drawing one more.
constexpr int OF_MAX_SAVED_TRANSFORMS = 30;
/// Saves the model-view transform, to be restored by ofPopTransform (pairs nest, up to OF_MAX_SAVED_TRANSFORMS). A
/// save past that depth is one OF_ERROR line and saves nothing.
void ofPushTransform();
/// Restores the transform the matching ofPushTransform saved; with none saved, one OF_ERROR line and nothing else.
void ofPopTransform();
/// Moves what is drawn from now on by (`x`, `y`, `z`) pixels.
void ofTranslateBy(float x, float y, float z);
/// Turns what is drawn from now on by `degrees` about the point (0, 0) of the current transform: clockwise on the
/// window, whose y grows downwards. Turn about another point by moving there first (ofTranslateBy), turning, and
/// moving back.
void ofRotateBy(float degrees);
/// Turns what is drawn from now on by `degrees` about the axis (`axisX`, `axisY`, `axisZ`) through (0, 0, 0),
/// counter-clockwise looking from the axis' tip towards the origin (0, 0, 1 is ofRotateBy(degrees)). An axis of
/// length 0 turns nothing.
void ofRotateBy(float degrees, float axisX, float axisY, float axisZ);
/// Scales what is drawn from now on by `x` across, `y` down and `z` in depth, about (0, 0) of the current
/// transform; a negative factor mirrors.
void ofScaleBy(float x, float y, float z = 1.0f);
/// Saves the whole drawing style (colour, fill, blend mode, line width, point size), to be restored by ofPopStyle;
/// pairs nest up to OF_MAX_SAVED_TRANSFORMS, and a save past that depth is one OF_ERROR line and saves nothing.
void ofPushStyle();
/// Restores the style the matching ofPushStyle saved, OpenGL's state with it; with none saved, one OF_ERROR line and
/// nothing else.
void ofPopStyle();

/// The renderers the layer can draw with.
enum ofRendererType {
    OF_RENDERER_GL1,           ///< OpenGL 1.1's fixed stages, each shape one draw call (the desktop's default)
    OF_RENDERER_PROGRAMMABLE,  ///< shaders and buffers (OpenGL 3.3), consecutive draws of one state in one draw call
};
/// Draws with `renderer` once the window opens; asked for after the window has opened, one OF_ERROR line and nothing
/// changes. Where the window's OpenGL cannot take the programmable renderer, one OF_WARNING line as the window opens,
/// and OpenGL 1.1's. A program that asks for none draws with the one the environment's SPARKFIELD_RENDERER names
/// ("programmable" or "gl1"; OpenGL 1.1's where it is unset).
void ofSetRenderer(ofRendererType renderer);
/// The renderer drawing goes through (before the window opens: the one asked for).
ofRendererType ofGetRenderer();
/// Hands everything drawn so far to OpenGL, for a program's own OpenGL calls to come after it: the programmable
/// renderer keeps draws back to draw many in one call. (The layer flushes by itself at each frame's end, a target's
/// begin and end, a shader's begin and end and a read-back.)
void ofFlushDrawing();

/// Draws only inside the rectangle from (`x`, `y`) of `width` x `height` pixels of the surface drawn into (the
/// window's, or a target's; from its top-left corner, as the transforms leave it) until ofClearClip. A rectangle
/// that is no rectangle (a width or height below 0) draws nothing.
void ofSetClip(int x, int y, int width, int height);
/// Draws everywhere again.
void ofClearClip();

/// For the screen setup of a freshly created context.
void ofClearStyleSmoothing();
