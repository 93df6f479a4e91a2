// Screen setup, colours, blending and shapes, read back from a real GL context.
#include <GL/gl.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/graphics/ofTransform.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

// Comparing two Rgba values covers alpha too, so a background pixel matches this only while the
// window's alpha channel holds 255.
const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};

// Holds either scale: 0..1 as GL reports colours, or 0..255 as ofStyle keeps them. Both sides of
// one comparison must use the same one.
struct Color4 {
    float r, g, b, a;
};

// Reads the current colour of the fixed pipeline, so callers ask programmable() first. GL writes
// four floats from the address of r, which relies on r, g, b and a staying adjacent and in this
// order.
Color4 glColour() {
    Color4 c{};
    glGetFloatv(GL_CURRENT_COLOR, &c.r);
    return c;
}

void expectColour(const Color4& actual, const Color4& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Counts the pixels of each colour inside and outside a rectangle of window pixels.
void expectOnlyRectangleIs(const Rgba& inside, int left, int top, int width, int height, const Rgba& outside) {
    // Pixels come row by row from the top of the window, so (x, y) is at y * w + x. The width is
    // asked of the window each time because some tests resize it first.
    const auto pixels = GlTest::readPixels();
    const int w = ofWindowWidth();
    for (int y = 0; y < ofWindowHeight(); ++y)
        for (int x = 0; x < w; ++x) {
            // The right and bottom edges are excluded: a 1 x 1 rectangle at (10, 20) means the
            // pixel (10, 20) and no other.
            const bool in = x >= left && x < left + width && y >= top && y < top + height;
            // ASSERT leaves this helper at the first wrong pixel, so a misplaced shape gives one
            // message instead of thousands. The calling test still goes on.
            ASSERT_EQ(pixels[y * w + x], in ? inside : outside) << "at " << x << ", " << y;
        }
}

// The vertices GL receives for the next draw call, in window coordinates with y growing downwards.
std::vector<std::pair<float, float>> feedbackVertices(const std::function<void()>& draw, GLenum& token) {
    std::vector<GLfloat> buffer(4096);
    // The buffer has to be handed over before feedback mode starts. GL_2D stores only x and y per
    // vertex, so an outlined circle of 22 segments takes 22 * 5 = 110 floats. Had the data not
    // fitted, glRenderMode would return a negative count and the result would be empty.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const int count = glRenderMode(GL_RENDER);
    std::vector<std::pair<float, float>> vertices;
    token = 0;
    for (int i = 0; i < count;) {
        token = static_cast<GLenum>(buffer[i++]);
        // A polygon token is followed by its vertex count, while a line token is followed directly
        // by two vertices. Only lines and polygons can be parsed here: a point or bitmap record
        // has a single vertex and would throw the reading out of step.
        const int n = token == GL_POLYGON_TOKEN ? static_cast<int>(buffer[i++]) : 2;
        // GL counts window y from the bottom, so it is subtracted from the height to give the y
        // that the drawing calls use.
        for (int k = 0; k < n; ++k, i += 2) vertices.emplace_back(buffer[i], ofWindowHeight() - buffer[i + 1]);
    }
    return vertices;
}

}  // namespace

TEST_F(GlTest, AWindowSizedRectangleCoversEveryPixel) {
    ofSetColorHex(0xffffff);
    ofFillShapes();
    ofDrawRect(0, 0, windowWidth, windowHeight);
    expectOnlyRectangleIs(white, 0, 0, windowWidth, windowHeight, black);
}

// A clip keeps drawing inside its rectangle of pixels, whatever the transform; cleared, drawing goes everywhere.
TEST_F(GlTest, AClipKeepsDrawingInsideItsRectangleUntilCleared) {
    ofSetColorHex(0xffffff);
    ofFillShapes();
    ofSetClip(10, 20, 30, 40);
    ofPushTransform();
    ofTranslateBy(5, 5, 0);
    // Moved by (5, 5), this rectangle still starts at the window's corner and covers the whole
    // clip, so the clip alone decides what stays black. A clip that moved with the transform would
    // show up 5 pixels off.
    ofDrawRect(-5, -5, windowWidth, windowHeight);
    ofPopTransform();
    ofClearClip();
    expectOnlyRectangleIs(white, 10, 20, 30, 40, black);
    startFrame();
    ofSetClip(10, 20, -1, 40);  // no rectangle: nothing drawn
    ofDrawRect(0, 0, windowWidth, windowHeight);
    ofClearClip();
    // Drawn after the clip is cleared and outside the clip used earlier. Finding only these 7 x 8
    // pixels lit shows both that clearing worked and that the rectangle under the negative clip
    // left nothing.
    ofDrawRect(50, 60, 7, 8);
    expectOnlyRectangleIs(white, 50, 60, 7, 8, black);
}

TEST_F(GlTest, CoordinatesAreWindowPixelsFromTheTopLeft) {
    ofSetColorHex(0xffffff);
    ofFillShapes();
    ofDrawRect(10, 20, 1, 1);
    expectOnlyRectangleIs(white, 10, 20, 1, 1, black);
    startFrame();
    ofDrawRect(10, 20, 30, 40);
    expectOnlyRectangleIs(white, 10, 20, 30, 40, black);
    startFrame();
    ofDrawRect(40, 60, -30, -40);  // negative sizes extend left and up
    expectOnlyRectangleIs(white, 10, 20, 30, 40, black);
}

TEST_F(GlTest, ScreenSetupFollowsAResize) {
    window().resizeWindow(160, 100);
    startFrame();
    ofSetColorHex(0xffffff);
    ofDrawRect(0, 0, 160, 100);
    expectOnlyRectangleIs(white, 0, 0, 160, 100, black);
    startFrame();
    // The rectangle touches the bottom right corner of the new size, where a projection still set
    // up for the old size would be furthest off.
    ofDrawRect(150, 90, 10, 10);
    expectOnlyRectangleIs(white, 150, 90, 10, 10, black);
}

TEST_F(GlTest, ScreenSetupForA1280By720Window) {
    window().resizeWindow(1280, 720);
    startFrame();
    // The matrix is column-major: element 5 scales y, and elements 12 to 14 are the translation.
    const std::vector<float> modelview = modelView();
    // The eye sits 623.53827 above the window's centre; the flip and the move by the height follow.
    EXPECT_FLOAT_EQ(modelview[5], -1.0f);
    EXPECT_FLOAT_EQ(modelview[12], -640.0f);
    // With y flipped, window row 0 lands at +360 and row 720 at -360, so the view is centred on
    // the eye.
    EXPECT_FLOAT_EQ(modelview[13], 360.0f);
    // 360 / tan(30 degrees) = 623.538: from that distance a vertical view of 60 degrees takes in
    // exactly 720 units, one for each pixel row of the window.
    EXPECT_NEAR(modelview[14], -623.53827f, 1e-3);
    ofSetColorHex(0xffffff);
    ofDrawRect(0, 0, 1280, 720);
    expectOnlyRectangleIs(white, 0, 0, 1280, 720, black);
}

TEST_F(GlTest, OutlinedRectangleIsAClosedLoopOfFourSides) {
    // Vertices are captured in feedback mode, which belongs to the fixed pipeline.
    SKIP_WITHOUT_FIXED_STAGES();
    ofSetColorHex(0xffffff);
    ofOutlineShapes();
    GLenum token;
    const auto vertices = feedbackVertices([] { ofDrawRect(10, 20, 30, 40); }, token);
    ofFillShapes();
    // The token is that of the last segment. The first segment of a line can carry
    // GL_LINE_RESET_TOKEN instead, so checking the last one avoids that difference.
    EXPECT_EQ(token, static_cast<GLenum>(GL_LINE_TOKEN));
    ASSERT_EQ(vertices.size(), 8u);  // four segments, the last back to the start
    EXPECT_NEAR(vertices[0].first, 10, 1e-3);
    EXPECT_NEAR(vertices[0].second, 20, 1e-3);
    EXPECT_NEAR(vertices[7].first, 10, 1e-3);
    EXPECT_NEAR(vertices[7].second, 20, 1e-3);
    // Segment k occupies entries 2k and 2k + 1, so entry 3 ends the second side. That is the
    // corner opposite the start, (10 + 30, 20 + 40), whichever way round the loop runs.
    EXPECT_NEAR(vertices[3].first, 40, 1e-3);
    EXPECT_NEAR(vertices[3].second, 60, 1e-3);
}

TEST_F(GlTest, ColoursAreClampedAndKeptInTheStyle) {
    // Each case gives the expected colour twice: 0..1 for GL and 0..255 for the style. Hex colours
    // use only the low 24 bits, so -1 is white and 0x7F000000 is opaque black. Components outside
    // the range are clamped (300 to 255, -5 to 0), NaN becomes 0, and an ofColor keeps fractions
    // such as 127.5.
    const struct {
        std::function<void()> set;
        Color4 gl;
        Color4 style;
    } cases[] = {
        {[] { ofSetColorHex(0xFF0080); }, {1, 0, 0.5019608f, 1}, {255, 0, 128, 255}},
        {[] { ofSetColorHex(0x0080FF); }, {0, 0.5019608f, 1, 1}, {0, 128, 255, 255}},
        {[] { ofSetColorHex(-1); }, {1, 1, 1, 1}, {255, 255, 255, 255}},
        {[] { ofSetColorHex(0x7F000000); }, {0, 0, 0, 1}, {0, 0, 0, 255}},
        {[] { ofSetColorRGBA(300, -5, 128, 255); }, {1, 0, 0.5019608f, 1}, {255, 0, 128, 255}},
        {[] { ofSetColorRGBA(0, 0, 0, 230); }, {0, 0, 0, 230 / 255.0f}, {0, 0, 0, 230}},
        {[] { ofSetColorRGBA(ofColor(300, -5, 127.5f, 51)); }, {1, 0, 0.5f, 0.2f}, {255, 0, 127.5f, 51}},
        {[] { ofSetColorRGBA(ofColor::orange); }, {1, 165 / 255.0f, 0, 1}, {255, 165, 0, 255}},
        {[] { ofSetColorRGBA(ofColor(NAN, 255, 255, NAN)); }, {0, 1, 1, 0}, {0, 255, 255, 0}},
    };
    for (const auto& c : cases) {
        c.set();
        // The style record is checked on every pipeline, GL's own current colour only where the
        // fixed stages exist.
        if (!programmable()) expectColour(glColour(), c.gl);
        const ofColor& style = ofCurrentStyle().color;
        expectColour({style.r, style.g, style.b, style.a}, c.style);
    }
}

TEST_F(GlTest, BlendingMixesAlphaBlackOverWhite) {
    ofSetColorHex(0xffffff);
    ofDrawRect(0, 0, windowWidth, windowHeight);
    ofSetColorRGBA(0, 0, 0, 230);
    ofEnableBlending();
    EXPECT_TRUE(ofCurrentStyle().blending);
    ofDrawRect(0, 0, 10, 10);
    ofDisableBlending();
    EXPECT_FALSE(ofCurrentStyle().blending);
    // The colour still has alpha 230, but with blending off it replaces the white outright, alpha
    // included. Hence 230 in the alpha channel here against 232 in the blended square.
    ofDrawRect(20, 0, 10, 10);
    // 255 * (1 - 230/255) = 25; the window's alpha channel blends too: 230 * 230/255 + 255 * 25/255 = 232.
    EXPECT_EQ(pixelAt(5, 5), (Rgba{25, 25, 25, 232}));
    EXPECT_EQ(pixelAt(25, 5), (Rgba{0, 0, 0, 230}));
    GLint source = 0, destination = 0;
    // Disabling blending leaves the blend factors in place, so they can still be read after the
    // pair of calls.
    ofEnableBlending();
    ofDisableBlending();
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
}

namespace {

// A colour component of 0..255 blended by the mode's rule: drawn s of alpha a over d.
float blendedComponent(ofBlendMode mode, float s, float a, float d) {
    s /= 255;
    d /= 255;
    a /= 255;
    float c = 0;
    switch (mode) {
        case OF_BLENDMODE_ADD:
            // With the test's s = 200, a = 128 and d = 100 this gives 100 + 200 * 128 / 255, about
            // 200.
            c = d + s * a;
            break;
        case OF_BLENDMODE_SUBTRACT:
            c = d - s * a;
            break;
        case OF_BLENDMODE_MULTIPLY:
            // Alpha weakens only the share of the colour below; the product s * d counts in full.
            // For s = 200, a = 128 and d = 100: 78.4 + 49.8, about 128.
            c = s * d + d * (1 - a);
            break;
        case OF_BLENDMODE_SCREEN:
            // Alpha plays no part in this mode: s = 200 over d = 100 gives about 222 whatever a
            // is.
            c = s * (1 - d) + d;
            break;
        default:
            c = s * a + d * (1 - a);
    }
    // Clamped as GL clamps a colour it stores. Subtracting 200 at alpha 128 from 100 gives about
    // -0.4, which has to become 0.
    return 255 * std::min(1.0f, std::max(0.0f, c));
}

}  // namespace

TEST_F(GlTest, EachBlendModeMixesAsItsRuleSaysInTheWindowAndKeepsATargetOpaque) {
    // The drawn colour has a strong, a weak and a zero component, so each mode is checked at three
    // source levels in a single draw.
    const ofColor below(100, 100, 100), drawn(200, 50, 0, 128);
    ofFbo target;
    ASSERT_TRUE(target.allocate(10, 10));
    for (const ofBlendMode mode :
         {OF_BLENDMODE_ALPHA, OF_BLENDMODE_ADD, OF_BLENDMODE_SUBTRACT, OF_BLENDMODE_MULTIPLY, OF_BLENDMODE_SCREEN}) {
        // Blending is off while the base square is laid down, so it replaces what the previous
        // mode left in the window.
        ofDisableBlending();
        ofSetColorRGBA(below);
        ofDrawRect(0, 0, 20, 20);
        ofEnableBlendMode(mode);
        ofSetColorRGBA(drawn);
        ofDrawRect(0, 0, 10, 10);
        // The target starts from the same colour as the window and receives the same rectangle,
        // with blend mode and colour still set. Both results can therefore be held to one
        // expectation.
        target.clear(below);
        target.begin();
        ofDrawRect(0, 0, 10, 10);
        target.end();
        ofDisableBlending();
        ofImage inTarget;
        ASSERT_TRUE(target.readToImage(inTarget));
        const Rgba seen = pixelAt(5, 5);
        const ofColor targetSeen = inTarget.getColor(5, 5);
        const float expected[3] = {blendedComponent(mode, 200, 128, 100), blendedComponent(mode, 50, 128, 100),
                                   blendedComponent(mode, 0, 128, 100)};
        const int window[3] = {seen.r, seen.g, seen.b};
        const float intoTarget[3] = {targetSeen.r, targetSeen.g, targetSeen.b};
        for (int k = 0; k < 3; ++k) {
            // One step of tolerance allows for the rounding to 8-bit channels.
            EXPECT_NEAR(window[k], expected[k], 1.0) << "mode " << mode << ", channel " << k;
            EXPECT_NEAR(intoTarget[k], expected[k], 1.0) << "mode " << mode << ", channel " << k << ", target";
        }
        // Drawing at alpha 128 must not make the target see-through. The window's alpha is not
        // checked here, since plain blending does change it there.
        EXPECT_EQ(targetSeen.a, 255) << "mode " << mode;
        // This pixel lies in the base square but outside the blended one, so it shows that the
        // mode touched only what was drawn.
        EXPECT_EQ(pixelAt(15, 15), (Rgba{100, 100, 100, 255})) << "mode " << mode;
    }
}

TEST_F(GlTest, TheCircleHas22PointsFromItsRightmostPoint) {
    SKIP_WITHOUT_FIXED_STAGES();
    ofSetColorHex(0xffffff);
    ofFillShapes();
    GLenum token;
    const float cx = 100, cy = 75, radius = 50;
    const auto fan = feedbackVertices([&] { ofDrawCircle(cx, cy, radius); }, token);
    EXPECT_EQ(ofCurrentStyle().circleResolution, 22);
    // A fan around the first perimeter point: 20 triangles that all start there.
    ASSERT_EQ(fan.size(), 60u);
    for (std::size_t t = 0; t < 20; ++t) {
        // A fan of 22 points gives 22 - 2 = 20 triangles, and entry 3t is the first vertex of
        // triangle t, the point they all share.
        EXPECT_NEAR(fan[3 * t].first, cx + radius, 1e-3);
        EXPECT_NEAR(fan[3 * t].second, cy, 1e-3);
    }
    const auto last = fan.back();
    // The last point is one step short of a full turn. Its negative sine puts it just above the
    // start, because y grows downwards and the points run clockwise on the screen.
    EXPECT_NEAR(last.first, cx + radius * 0.9594926f, 1e-3);
    EXPECT_NEAR(last.second, cy + radius * -0.2817337f, 1e-3);

    ofOutlineShapes();
    const auto loop = feedbackVertices([&] { ofDrawCircle(cx, cy, radius); }, token);
    ofFillShapes();
    ASSERT_EQ(loop.size(), 44u);  // 22 segments
    float angle = 0;
    // The step is a 22nd of a full turn, 6.2831853 / 22, added up in float. Entry 2k is where
    // segment k starts.
    for (std::size_t k = 0; k < 22; ++k, angle += 0.28559932f) {
        EXPECT_NEAR(loop[2 * k].first, cx + radius * static_cast<float>(std::cos(double(angle))), 1e-3) << k;
        EXPECT_NEAR(loop[2 * k].second, cy + radius * static_cast<float>(std::sin(double(angle))), 1e-3) << k;
    }
}

TEST_F(GlTest, NegativeRadiusStartsFromTheLeftmostPoint) {
    SKIP_WITHOUT_FIXED_STAGES();
    GLenum token;
    ofOutlineShapes();
    const auto loop = feedbackVertices([] { ofDrawCircle(100, 75, -50); }, token);
    ofFillShapes();
    ASSERT_EQ(loop.size(), 44u);
    // At angle 0 the point is 100 + (-50) * 1 = 50, so a negative radius mirrors the loop through
    // its centre instead of drawing nothing.
    EXPECT_NEAR(loop[0].first, 50, 1e-3);
    EXPECT_NEAR(loop[0].second, 75, 1e-3);
}

TEST_F(GlTest, AFilledCircleCoversItsDisc) {
    ofSetColorHex(0xffffff);
    ofFillShapes();
    ofDrawCircle(100, 75, 40);
    EXPECT_EQ(pixelAt(100, 75), white);
    // The shape has 22 straight sides and reaches only 40 * cos(180 / 22 degrees), about 39.6,
    // between its corners. Probing at 37 and 42 keeps clear of the edge.
    EXPECT_EQ(pixelAt(100 + 37, 75), white);
    EXPECT_EQ(pixelAt(100 - 37, 75), white);
    EXPECT_EQ(pixelAt(100 + 42, 75), black);
    EXPECT_EQ(pixelAt(100, 75 - 42), black);
}

TEST_F(GlTest, TransformsMoveShapesAndArePaired) {
    ofSetColorHex(0xffffff);
    ofPushTransform();
    ofTranslateBy(30, 40, 0);
    ofDrawRect(0, 0, 5, 5);
    ofPopTransform();
    ofDrawRect(0, 0, 5, 5);
    EXPECT_EQ(pixelAt(32, 42), white);
    // The second square lands at the window's corner only if the pop undid the move.
    EXPECT_EQ(pixelAt(2, 2), white);
    EXPECT_EQ(pixelAt(12, 12), black);
}

TEST_F(GlTest, RotationAndScalingTurnAndStretchAboutTheOrigin) {
    ofSetColorHex(0xffffff);
    // Each case names one pixel the bar must cover and one it must not. A quarter turn sends (x,
    // y) to (-y, x), so the 40 x 10 bar covers x 90 to 100 and y 75 to 115, which lights (95, 105)
    // and leaves (130, 80) dark. Scaling by (2, 3) makes it cover x 100 to 180 and y 75 to 105.
    struct Case {
        const char* name;
        std::function<void()> transform;
        int litX, litY, darkX, darkY;
    };
    // A 40 x 10 bar from (0, 0), drawn after moving to (100, 75) and transforming.
    const Case cases[] = {
        {"a quarter turn points the bar down", [] { ofRotateBy(90); }, 95, 105, 130, 80},
        {"about z as ofRotateBy(degrees)", [] { ofRotateBy(90, 0, 0, 5); }, 95, 105, 130, 80},
        {"half a turn about y mirrors it left", [] { ofRotateBy(180, 0, 1, 0); }, 70, 80, 130, 80},
        {"no axis turns nothing", [] { ofRotateBy(90, 0, 0, 0); }, 130, 80, 95, 105},
        {"scaling stretches it", [] { ofScaleBy(2, 3); }, 170, 100, 100, 110},
        {"a negative factor mirrors it up", [] { ofScaleBy(1, -1); }, 130, 70, 130, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrame();
        ofPushTransform();
        // The move comes before the case's transform, so the bar turns and stretches about its own
        // corner at (100, 75), not about the window's.
        ofTranslateBy(100, 75, 0);
        c.transform();
        ofDrawRect(0, 0, 40, 10);
        ofPopTransform();
        EXPECT_EQ(pixelAt(c.litX, c.litY), white);
        EXPECT_EQ(pixelAt(c.darkX, c.darkY), black);
    }
}

TEST_F(GlTest, UnpairedSavesAndRestoresAreOneLineEachAndLeaveTheTransformAlone) {
    const std::vector<float> before = modelView();
    const std::string popped = captureStdout([] {
        ofPopTransform();
        ofPopStyle();
    });
    EXPECT_EQ(popped,
              "OF_ERROR: ofPopTransform: no transform is saved (a pop without its ofPushTransform)\n"
              "OF_ERROR: ofPopStyle: no style is saved (a pop without its ofPushStyle)\n");
    EXPECT_EQ(modelView(), before);

    // Each save moves on by a pixel: the restores go back through every one saved, and no further.
    const std::string pushed = captureStdout([] {
        // One round more than there is room for. The last push is refused with one message per
        // stack, but its move still applies, so the transform ends 31 pixels to the right with 30
        // saves held.
        for (int i = 0; i < OF_MAX_SAVED_TRANSFORMS + 1; ++i) {
            ofPushTransform();
            ofPushStyle();
            ofTranslateBy(1, 0, 0);
        }
    });
    EXPECT_EQ(pushed,
              "OF_ERROR: ofPushTransform: 30 transforms are saved already, the most there can be; nothing is saved\n"
              "OF_ERROR: ofPushStyle: 30 styles are saved already, the most there can be; nothing is saved\n");
    // Text is drawn while every save is taken, and must not push GL's own stacks into an overflow
    // error.
    ofDrawText("x", 10, 20);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::string balanced = captureStdout([] {
        for (int i = 0; i < OF_MAX_SAVED_TRANSFORMS; ++i) {
            ofPopTransform();
            ofPopStyle();
        }
    });
    EXPECT_EQ(balanced, "");
    EXPECT_EQ(modelView(), before);
    // The refused push was not counted, so one pop beyond the 30 is again unpaired.
    EXPECT_EQ(captureStdout([] { ofPopTransform(); }),
              "OF_ERROR: ofPopTransform: no transform is saved (a pop without its ofPushTransform)\n");
}

TEST_F(GlTest, AStyleRestoredIsTheOneSavedInOpenGLAsInTheRecord) {
    ofSetColorRGBA(10, 20, 30, 40);
    ofFillShapes();
    ofDisableBlending();
    ofSetLineWidth(1);
    ofPushStyle();
    ofSetColorRGBA(ofColor::red);
    ofOutlineShapes();
    ofEnableBlending();
    ofSetLineWidth(4);
    // The second save is nested in the first, so the pops must return red with outlines first and
    // the starting style after that.
    ofPushStyle();
    ofSetColorRGBA(ofColor::blue);
    ofPopStyle();
    EXPECT_EQ(ofCurrentStyle().color, ofColor::red);
    EXPECT_FALSE(ofCurrentStyle().fill);
    ofPopStyle();
    const ofStyle& style = ofCurrentStyle();
    EXPECT_EQ(style.color, ofColor(10, 20, 30, 40));
    EXPECT_TRUE(style.fill);
    EXPECT_FALSE(style.blending);
    EXPECT_EQ(style.lineWidth, 1.0f);
    // A restore that only copied the record back would pass the checks above, so GL's own colour,
    // blending and line width are read as well.
    if (!programmable()) {
        expectColour(glColour(), {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f});
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(width, 1.0f);
    }
    // Filling is restored too: a rectangle fills its inside.
    ofSetColorHex(0xffffff);
    ofDrawRect(10, 10, 20, 20);
    EXPECT_EQ(pixelAt(20, 20), white);
}

TEST_F(GlTest, StartingDrawingStateAndBackground) {
    ofInitDrawingState();
    const ofFloatColor& background = ofBackgroundColor();
    // 0.78431374 is 200 / 255, a light grey.
    EXPECT_EQ(background.r, 0.78431374f);
    EXPECT_EQ(background.g, 0.78431374f);
    EXPECT_EQ(background.b, 0.78431374f);
    EXPECT_EQ(background.a, 1.0f);
    if (!programmable()) {
        expectColour(glColour(), {1, 1, 1, 1});
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    }
    EXPECT_FALSE(ofCurrentStyle().blending);
    EXPECT_FALSE(ofCurrentStyle().smoothing);

    ofSetBackground(0, 0, 0);
    EXPECT_EQ(ofBackgroundColor().r, 0.0f);
    EXPECT_EQ(ofBackgroundColor().a, 1.0f);
    ofSetBackground(255, 255, 255);
    EXPECT_EQ(ofBackgroundColor().g, 1.0f);
    ofSetBackground(ofColor(51, 102, 255, 0));  // the background stays opaque
    // Components are given in 0..255 and kept in 0..1: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    EXPECT_EQ(ofBackgroundColor().r, 0.2f);
    EXPECT_EQ(ofBackgroundColor().g, 0.4f);
    EXPECT_EQ(ofBackgroundColor().b, 1.0f);
    EXPECT_EQ(ofBackgroundColor().a, 1.0f);
    EXPECT_EQ(pixelAt(5, 5), black);  // auto-clear on: nothing is cleared yet

    ofSetBackgroundAutoClear(false);
    // With auto-clear off, setting the background paints the window at once, so the pixel is red
    // without a new frame. Auto-clear is switched on again afterwards.
    ofSetBackground(255, 0, 0);
    ofSetBackgroundAutoClear(true);
    EXPECT_EQ(pixelAt(5, 5), (Rgba{255, 0, 0, 255}));
}

TEST_F(GlTest, AWindowWithoutHeightGetsAScreenSetupOfOnePixel) {
    // A height of 0 would put a division by zero into the aspect ratio, and infinities or NaN into
    // the matrices.
    window().reportSize(windowWidth, 0);
    ofPrepareScreen();
    const float* projection = sparkfield::ofProjectionMatrix().m;
    const std::vector<float> modelview = modelView();
    // The real size is reported again before the checks, so the window does not stay without
    // height, whatever they find.
    window().reportSize(windowWidth, windowHeight);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(std::isfinite(projection[i])) << i;
        EXPECT_TRUE(std::isfinite(modelview[i])) << i;
    }
}

namespace {

// The white pixels of the back buffer, as (x, y) pairs in window coordinates.
std::vector<std::pair<int, int>> whitePixels() {
    const auto pixels = GlTest::readPixels();
    std::vector<std::pair<int, int>> lit;
    // Scanning row by row gives each list the same order, so two drawings compare with ==, and
    // front() is the leftmost pixel of the topmost lit row. The fixed sizes hold only while the
    // window has not been resized.
    for (int y = 0; y < GlTest::windowHeight; ++y)
        for (int x = 0; x < GlTest::windowWidth; ++x)
            if (pixels[y * GlTest::windowWidth + x] == white) lit.emplace_back(x, y);
    return lit;
}

// What one drawing lights, from a fresh frame in white with the given fill.
std::vector<std::pair<int, int>> lit(bool filled, const std::function<void()>& draw) {
    // Clears what the previous drawing lit but keeps the line width, which callers set beforehand.
    // The fill mode chosen below stays in force after the return.
    GlTest::startFrame();
    ofSetColorHex(0xffffff);
    filled ? ofFillShapes() : ofOutlineShapes();
    draw();
    return whitePixels();
}

}  // namespace

TEST_F(GlTest, ALineLightsThePixelsItCrossesAndFillingDoesNotApply) {
    // Along pixel centres from column 10 to 49 of row 20: the last pixel is the next line's first.
    std::vector<std::pair<int, int>> row;
    for (int x = 10; x < 50; ++x) row.emplace_back(x, 20);
    for (const bool filled : {true, false}) EXPECT_EQ(lit(filled, [] { ofDrawLine(10.5f, 20.5f, 50.5f, 20.5f); }), row);
    // Transforms move it as they move every shape.
    const auto moved = lit(true, [] {
        ofPushTransform();
        ofTranslateBy(5, 7, 0);
        ofDrawLine(10.5f, 20.5f, 50.5f, 20.5f);
        ofPopTransform();
    });
    ASSERT_EQ(moved.size(), row.size());
    // The first pixel (10, 20) moved by (5, 7).
    EXPECT_EQ(moved.front(), std::make_pair(15, 27));
}

TEST_F(GlTest, TheLineWidthWidensLinesAndOutlinesAndRejectsNoNumbers) {
    ofSetLineWidth(3);
    const auto wide = lit(true, [] { ofDrawLine(10.5f, 20.5f, 50.5f, 20.5f); });
    // Three rows of the 40 pixels that the thin line lights.
    EXPECT_EQ(wide.size(), 3u * 40u);
    EXPECT_EQ(ofCurrentStyle().lineWidth, 3.0f);
    // NaN, zero and negative widths are each refused with a message that names the width still in
    // force.
    const std::string written = captureStdout([] {
        ofSetLineWidth(NAN);
        ofSetLineWidth(0);
        ofSetLineWidth(-2);
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofSetLineWidth: nan is no line width; the width stays 3\n"
              "OF_ERROR: ofSetLineWidth: 0 is no line width; the width stays 3\n"
              "OF_ERROR: ofSetLineWidth: -2 is no line width; the width stays 3\n");
    ofSetLineWidth(1);
    EXPECT_EQ(lit(true, [] { ofDrawLine(10.5f, 20.5f, 50.5f, 20.5f); }).size(), 40u);
}

TEST_F(GlTest, ATriangleFillsOrOutlinesItsThreeSides) {
    const auto filled = lit(true, [] { ofDrawTriangle(10, 10, 70, 10, 10, 70); });
    const auto outline = lit(false, [] { ofDrawTriangle(10, 10, 70, 10, 10, 70); });
    const auto has = [](const std::vector<std::pair<int, int>>& pixels, int x, int y) {
        return std::find(pixels.begin(), pixels.end(), std::make_pair(x, y)) != pixels.end();
    };
    // Half of the 60x60 square, give or take its diagonal.
    EXPECT_NEAR(static_cast<double>(filled.size()), 1800.0, 60.0);
    EXPECT_TRUE(has(filled, 20, 20));
    // The slanted side runs along x + y = 80: (20, 20) lies inside it and (60, 60) beyond it.
    EXPECT_FALSE(has(filled, 60, 60));
    EXPECT_FALSE(has(outline, 20, 20));
    // The sides lie on pixel borders: the rasteriser lights the pixels on either side of one.
    EXPECT_TRUE(has(outline, 40, 10) || has(outline, 40, 9));  // the top side
    EXPECT_TRUE(has(outline, 10, 40) || has(outline, 9, 40));  // the left side
    // Three sides of about 60 pixels each make roughly 180, far below the 1800 of a filled
    // triangle, so the limit tells the two apart without fixing the exact rasterisation.
    EXPECT_LT(outline.size(), 250u);
}

TEST_F(GlTest, AnEllipseIsTheCircleStretchedAroundItsCentre) {
    // An ellipse of equal sides is the circle; a wide one reaches its width across and its height down.
    EXPECT_EQ(lit(true, [] { ofDrawEllipse(100, 75, 60, 60); }), lit(true, [] { ofDrawCircle(100, 75, 30); }));
    // The last two arguments are the full width and height, not radii: the shape spans x 60 to 140
    // and y 55 to 95. The probes lie two or three pixels to either side of those limits.
    const auto wide = lit(true, [] { ofDrawEllipse(100, 75, 80, 40); });
    const auto has = [&](int x, int y) {
        return std::find(wide.begin(), wide.end(), std::make_pair(x, y)) != wide.end();
    };
    EXPECT_TRUE(has(100, 75));
    EXPECT_TRUE(has(137, 75));
    EXPECT_FALSE(has(142, 75));
    EXPECT_TRUE(has(100, 93));
    EXPECT_FALSE(has(100, 97));
}

TEST_F(GlTest, AShapeFromPointsIsWhereItsPointsAreFilledOrOutlinedOpenOrClosed) {
    // The corners of ofDrawRect(20, 30, 60, 60), clockwise from the top left, so both calls must
    // light the same pixels.
    const ofPoint square[] = {{20, 30}, {80, 30}, {80, 90}, {20, 90}};
    for (const bool filled : {true, false})
        EXPECT_EQ(lit(filled, [&] { ofDrawShape(square, 4); }), lit(filled, [] { ofDrawRect(20, 30, 60, 60); }))
            << (filled ? "filled" : "outlined");
    // Open, it is an outline without the side back to the first point, filled or not.
    const auto open = lit(true, [&] { ofDrawShape(square, 4, false); });
    EXPECT_EQ(open, lit(false, [&] { ofDrawShape(square, 4, false); }));
    const auto closed = lit(false, [&] { ofDrawShape(square, 4); });
    // Three sides light fewer pixels than four.
    EXPECT_LT(open.size(), closed.size());
    EXPECT_EQ(std::count(open.begin(), open.end(), std::make_pair(20, 60)), 0);  // no left side
    // Fewer than two points, or none at all, draw nothing.
    EXPECT_TRUE(lit(true, [&] { ofDrawShape(square, 1); }).empty());
    // A null pointer draws nothing even though the count claims four points.
    EXPECT_TRUE(lit(true, [] { ofDrawShape(nullptr, 4); }).empty());
}
