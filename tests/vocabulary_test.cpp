// What the drawing vocabulary hands the renderer, without a display: which primitive each call makes, its vertices,
// and the state it is drawn in (the colour, the blending, the widths, the transform on the CPU).
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofScreenSetup.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/RecordingRenderer.h"

namespace {

using sparkfield::ofPrimitive;
using Points = std::vector<std::pair<float, float>>;

// The style and transform each test starts from: white, filled, unblended, one pixel wide, a 200 x 100 surface.
class Vocabulary : public ::testing::Test {
protected:
    // Style and transform are set through free functions, outside the fixture, so what one test
    // changes would still hold in the next; each call here puts one of them back. The circle
    // resolution is not among them: a test that changes it must set it back to 22 itself, since
    // other tests count 22 points.
    void SetUp() override {
        ofSetColorRGBA(255, 255, 255, 255);
        ofFillShapes();
        ofDisableBlending();
        ofSetLineWidth(1);
        ofSetPointSize(1);
        sparkfield::ofSetUpPixelDrawing(200, 100);
        // Whatever setting up may have recorded is dropped, so that draws[0] is the first draw of
        // the test's own.
        renderer.draws.clear();
    }
    // Two views of the state are read from it: `state` is what the renderer was handed last, and
    // `draws[i].state` is what held when draw i was made.
    RecordingRenderer renderer;
};

// Where the pixel drawing's matrices take (x, y, 0): the window pixel, from the top-left corner.
std::pair<float, float> onSurface(const RecordedState& state, float x, float y, int width, int height) {
    // Homogeneous coordinates, x, y, z and w. The eye point's w is not passed on, which fits
    // model-views made of moves, turns and scales, where it stays 1.
    float eye[4], clip[4];
    state.modelView.transform(x, y, 0, eye);
    state.projection.transform(eye[0], eye[1], eye[2], clip);
    // Dividing by w gives -1 to 1 on both axes, y upwards; the window's y runs downwards, hence
    // the 1 - y. On a 200 x 100 surface (-1, 1) becomes (0, 0) and (0, 0) becomes (100, 50).
    return {(clip[0] / clip[3] + 1) * 0.5f * width, (1 - clip[1] / clip[3]) * 0.5f * height};
}

struct ShapeCase {
    const char* name;
    bool filled;
    // Run later, inside the loop, after the fill mode is set; what it captures by reference must
    // outlive the list of cases.
    std::function<void()> draw;
    ofPrimitive primitive;
    // Order matters, as the whole list is compared; z is not part of it.
    Points positions;  // empty: only the count is checked
    int count;
};

TEST_F(Vocabulary, EachShapeIsOneDrawOfItsPrimitive) {
    const ofPoint triangle[] = {{0, 0, 7}, {10, 0, 7}, {10, 10, 7}};
    // Rectangles run from the given corner along x first: (1, 2) with size 3 x 4 reaches 1 + 3 = 4
    // and 2 + 4 = 6. A negative size is not turned round: from (10, 10), -5 and -2 lead to 5 and
    // 8, in the same order. Lines and open shapes are cased as filled to show that the fill mode
    // does not change their primitive.
    const std::vector<ShapeCase> cases = {
        {"filled rectangle",
         true,
         [] { ofDrawRect(1, 2, 3, 4); },
         ofPrimitive::triangleFan,
         {{1, 2}, {4, 2}, {4, 6}, {1, 6}},
         4},
        {"outlined rectangle",
         false,
         [] { ofDrawRect(1, 2, 3, 4); },
         ofPrimitive::lineLoop,
         {{1, 2}, {4, 2}, {4, 6}, {1, 6}},
         4},
        {"rectangle of negative size",
         true,
         [] { ofDrawRect(ofRectangle(10, 10, -5, -2)); },
         ofPrimitive::triangleFan,
         {{10, 10}, {5, 10}, {5, 8}, {10, 8}},
         4},
        {"filled circle", true, [] { ofDrawCircle(50, 40, 10); }, ofPrimitive::triangleFan, {}, 22},
        {"outlined ellipse", false, [] { ofDrawEllipse(50, 40, 20, 10); }, ofPrimitive::lineLoop, {}, 22},
        {"line, filled or not", true, [] { ofDrawLine(1, 2, 3, 4); }, ofPrimitive::lines, {{1, 2}, {3, 4}}, 2},
        {"triangle",
         false,
         [] { ofDrawTriangle(1, 2, 3, 4, 5, 6); },
         ofPrimitive::lineLoop,
         {{1, 2}, {3, 4}, {5, 6}},
         3},
        {"closed shape, filled",
         true,
         [&] { ofDrawShape(triangle, 3); },
         ofPrimitive::triangleFan,
         {{0, 0}, {10, 0}, {10, 10}},
         3},
        {"open shape",
         true,
         [&] { ofDrawShape(triangle, 3, false); },
         ofPrimitive::lineStrip,
         {{0, 0}, {10, 0}, {10, 10}},
         3},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.draws.clear();
        // Set for every case, because the mode of the case before would otherwise carry over.
        if (c.filled)
            ofFillShapes();
        else
            ofOutlineShapes();
        c.draw();
        // An assertion rather than an expectation: with no draw recorded, draws[0] below would
        // read past the end.
        ASSERT_EQ(renderer.draws.size(), 1u);
        const RecordedDraw& drawn = renderer.draws[0];
        EXPECT_EQ(drawn.primitive, c.primitive);
        EXPECT_FALSE(drawn.textured);
        EXPECT_EQ(static_cast<int>(drawn.positions.size()), c.count);
        if (!c.positions.empty()) {
            EXPECT_EQ(drawn.positions, c.positions);
        }
    }
}

// Point i stands at i * 360 / 22 degrees. The last one, 21, is thus 16.36 degrees short of the
// full turn, with cosine 0.9594926 and sine 0.2817337: on the circle at about (59.595, 37.183),
// above the start.
TEST_F(Vocabulary, ACircleStartsAtItsRightmostPointAndRunsClockwiseOnScreen) {
    ofDrawCircle(50, 40, 10);
    ofDrawEllipse(50, 40, 20, 10);
    ASSERT_EQ(renderer.draws.size(), 2u);
    const Points& circle = renderer.draws[0].positions;
    EXPECT_EQ(circle[0], (std::pair<float, float>{60, 40}));
    EXPECT_GT(circle[1].second, 40.0f);  // y grows downwards: the second point lies below the first
    EXPECT_NEAR(circle[21].first, 50 + 10 * 0.9594926f, 1e-4);
    EXPECT_NEAR(circle[21].second, 40 - 10 * 0.2817337f, 1e-4);
    const Points& ellipse = renderer.draws[1].positions;
    EXPECT_EQ(ellipse[0], (std::pair<float, float>{60, 40}));
    // The ellipse takes its full width and height, so 20 x 10 means half axes of 10 and 5; its
    // last point lies at y = 40 - 5 * 0.2817337, about 38.591.
    EXPECT_NEAR(ellipse[21].second, 40 - 5 * 0.2817337f, 1e-4);
}

TEST_F(Vocabulary, ShapesOfTooFewPointsDrawNothing) {
    const ofPoint one[] = {{1, 1, 0}};
    ofDrawShape(one, 1);
    // The count alone would pass here; it is the null pointer that must stop the draw.
    ofDrawShape(nullptr, 5);
    EXPECT_TRUE(renderer.draws.empty());
}

// Draws must not be merged or dropped however many there are. The remainder keeps the centres at x
// = 0 to 199, on the surface.
TEST_F(Vocabulary, TenThousandCirclesAreTenThousandDrawsOfTwentyTwoPoints) {
    for (int i = 0; i < 10000; ++i) ofDrawCircle(static_cast<float>(i % 200), 50, 3);
    ASSERT_EQ(renderer.draws.size(), 10000u);
    // Asserting stops at the first wrong draw instead of reporting thousands.
    for (const RecordedDraw& drawn : renderer.draws) ASSERT_EQ(drawn.positions.size(), 22u);
}

TEST_F(Vocabulary, EachDrawCarriesTheStyleItWasDrawnIn) {
    // Channels are clamped to 0 to 255 before they become fractions: 300 gives 1, -5 gives 0 and
    // 128 gives 128 / 255.
    ofSetColorRGBA(300, -5, 128, 255);
    ofDrawRect(0, 0, 1, 1);
    ofEnableBlending();
    // Red 0x00, green 0x80 (128), blue 0xff; with no alpha given, the colour is opaque.
    ofSetColorHex(0x0080ff);
    ofSetLineWidth(3);
    ofDrawLine(0, 0, 1, 1);
    ofDisableBlending();
    ofSetPointSize(4);
    ofDrawRect(0, 0, 1, 1);
    // The draws are checked only after all the changes, so each must hold the state of its own
    // moment and not the latest.
    ASSERT_EQ(renderer.draws.size(), 3u);
    EXPECT_EQ(renderer.draws[0].state.colour, (std::array<float, 4>{1, 0, 128 / 255.0f, 1}));
    EXPECT_FALSE(renderer.draws[0].state.blending);
    EXPECT_EQ(renderer.draws[1].state.colour, (std::array<float, 4>{0, 128 / 255.0f, 1, 1}));
    EXPECT_TRUE(renderer.draws[1].state.blending);
    EXPECT_EQ(renderer.draws[1].state.blendFunction.mix, sparkfield::ofBlendMix::alpha);
    EXPECT_EQ(renderer.draws[1].state.lineWidth, 3.0f);
    EXPECT_FALSE(renderer.draws[2].state.blending);
    EXPECT_EQ(renderer.draws[2].state.pointSize, 4.0f);
}

TEST_F(Vocabulary, WidthsThatAreNoNumberAboveZeroNeverReachTheRenderer) {
    const std::string said = captureStdout([] {
        ofSetLineWidth(0);
        ofSetPointSize(-1);
    });
    EXPECT_EQ(said,
              "OF_ERROR: ofSetLineWidth: 0 is no line width; the width stays 1\n"
              "OF_ERROR: ofSetPointSize: -1 is no point size; the size stays 1\n");
    // No draw is needed for this: the refused values must leave the widths that SetUp handed over.
    EXPECT_EQ(renderer.state.lineWidth, 1.0f);
    EXPECT_EQ(renderer.state.pointSize, 1.0f);
}

TEST_F(Vocabulary, APoppedStyleIsHandedToTheRendererAgain) {
    ofSetColorRGBA(10, 20, 30, 40);
    ofPushStyle();
    ofSetColorRGBA(200, 200, 200, 255);
    ofEnableBlending();
    ofSetLineWidth(5);
    ofPopStyle();
    // Nothing is drawn after the pop, so the pop itself must have passed the saved values on, not
    // just restored them in the current style.
    EXPECT_EQ(renderer.state.colour, (std::array<float, 4>{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f}));
    EXPECT_FALSE(renderer.state.blending);
    EXPECT_EQ(renderer.state.lineWidth, 1.0f);
}

TEST_F(Vocabulary, TheCircleResolutionSetsTheCirclesPointsAndOneThatIsNoneIsOneLine) {
    ofSetCircleResolution(6);
    ofDrawCircle(0, 0, 10);
    ofOutlineShapes();
    ofDrawEllipse(0, 0, 20, 10);
    const std::string said = captureStdout([] {
        // 2 and 1025 lie just outside either end of the allowed range.
        ofSetCircleResolution(2);
        ofSetCircleResolution(1025);
    });
    ofDrawCircle(0, 0, 10);
    // Also leaves the resolution as the other tests expect it.
    ofSetCircleResolution(22);
    ofDrawCircle(0, 0, 10);
    EXPECT_EQ(said,
              "OF_ERROR: ofSetCircleResolution: 2 is no circle resolution (3 to 1024 points); circles keep 6\n"
              "OF_ERROR: ofSetCircleResolution: 1025 is no circle resolution (3 to 1024 points); circles keep 6\n");
    ASSERT_EQ(renderer.draws.size(), 4u);
    const Points& hexagon = renderer.draws[0].positions;
    ASSERT_EQ(hexagon.size(), 6u);
    EXPECT_EQ(hexagon[0], (std::pair<float, float>{10, 0}));
    // The second of six points is at 60 degrees: 10 * 0.5 = 5 and 10 * 0.8660254 = 8.660254, below
    // the first on screen.
    EXPECT_NEAR(hexagon[1].first, 5, 1e-4);
    EXPECT_NEAR(hexagon[1].second, 8.660254f, 1e-4);
    EXPECT_EQ(renderer.draws[1].primitive, ofPrimitive::lineLoop);
    EXPECT_EQ(renderer.draws[1].positions.size(), 6u);
    EXPECT_EQ(renderer.draws[2].positions.size(), 6u);
    EXPECT_EQ(renderer.draws[3].positions.size(), 22u);
    EXPECT_EQ(ofCurrentStyle().circleResolution, 22);
    // The 22 points are those of the start again.
    EXPECT_NEAR(renderer.draws[3].positions[21].first, 10 * 0.9594926f, 1e-4);
}

TEST_F(Vocabulary, EachBlendModeReachesTheRendererAndComesBackWithTheStyle) {
    using sparkfield::ofBlendMix;
    const std::pair<ofBlendMode, ofBlendMix> modes[] = {{OF_BLENDMODE_ALPHA, ofBlendMix::alpha},
                                                        {OF_BLENDMODE_ADD, ofBlendMix::add},
                                                        {OF_BLENDMODE_SUBTRACT, ofBlendMix::subtract},
                                                        {OF_BLENDMODE_MULTIPLY, ofBlendMix::multiply},
                                                        {OF_BLENDMODE_SCREEN, ofBlendMix::screen}};
    for (const auto& [mode, mix] : modes) {
        ofEnableBlendMode(mode);
        EXPECT_TRUE(renderer.state.blending) << mode;
        EXPECT_EQ(renderer.state.blendFunction.mix, mix) << mode;
        EXPECT_FALSE(renderer.state.blendFunction.keepsCoverage) << mode;  // the window's
        EXPECT_EQ(ofCurrentStyle().blendMode, mode);
    }
    // The push saves a blended style, so the pop has to bring back both the blending and its mode
    // after they were switched off.
    ofEnableBlendMode(OF_BLENDMODE_MULTIPLY);
    ofPushStyle();
    ofEnableBlendMode(OF_BLENDMODE_DISABLED);
    EXPECT_FALSE(renderer.state.blending);
    EXPECT_FALSE(ofCurrentStyle().blending);
    ofPopStyle();
    EXPECT_TRUE(renderer.state.blending);
    EXPECT_EQ(renderer.state.blendFunction.mix, ofBlendMix::multiply);
    // The cast makes a value that names no mode; refusing it must keep multiply, as the check
    // below shows.
    EXPECT_EQ(captureStdout([] { ofEnableBlendMode(static_cast<ofBlendMode>(9)); }),
              "OF_ERROR: ofEnableBlendMode: 9 is no blend mode; blending stays as it was\n");
    EXPECT_EQ(ofCurrentStyle().blendMode, OF_BLENDMODE_MULTIPLY);
    ofDisableBlending();
    // Disabling changes the mode in the style too, not only the blending flag.
    EXPECT_EQ(ofCurrentStyle().blendMode, OF_BLENDMODE_DISABLED);
}

struct TransformCase {
    const char* name;
    std::function<void()> transform;
    // The two landing points together show the move, the turn and the scale along x.
    std::pair<float, float> origin;  // where (0, 0) lands on the 200 x 100 surface
    std::pair<float, float> unitX;   // where (10, 0) lands
};

TEST_F(Vocabulary, TransformsAreKeptOnTheCpuAndLandWherePixelsSay) {
    // The call made last acts on the point first: in "moved, then turned", (10, 0) is turned to
    // (-10, 0) and then moved by (100, 50) to (90, 50). A quarter turn takes (10, 0) to (0, 10),
    // which is clockwise because y grows downwards.
    const std::vector<TransformCase> cases = {
        {"none", [] {}, {0, 0}, {10, 0}},
        {"moved", [] { ofTranslateBy(20, 30, 0); }, {20, 30}, {30, 30}},
        {"turned a quarter clockwise", [] { ofRotateBy(90); }, {0, 0}, {0, 10}},
        {"scaled", [] { ofScaleBy(2, 3); }, {0, 0}, {20, 0}},
        {"moved, then turned",
         [] {
             ofTranslateBy(100, 50, 0);
             ofRotateBy(180, 0, 0, 1);
         },
         {100, 50},
         {90, 50}},
        {"turned about no axis", [] { ofRotateBy(45, 0, 0, 0); }, {0, 0}, {10, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.draws.clear();
        ofPushTransform();
        c.transform();
        // The transform is read from the state recorded with a draw, so each side of the pop needs
        // one.
        ofDrawLine(0, 0, 10, 0);
        ofPopTransform();
        ofDrawLine(0, 0, 10, 0);
        ASSERT_EQ(renderer.draws.size(), 2u);
        const RecordedState& state = renderer.draws[0].state;
        const auto origin = onSurface(state, 0, 0, 200, 100);
        const auto unitX = onSurface(state, 10, 0, 200, 100);
        EXPECT_NEAR(origin.first, c.origin.first, 1e-3);
        EXPECT_NEAR(origin.second, c.origin.second, 1e-3);
        EXPECT_NEAR(unitX.first, c.unitX.first, 1e-3);
        EXPECT_NEAR(unitX.second, c.unitX.second, 1e-3);
        // The pop restores the model-view the push saved.
        const auto restored = onSurface(renderer.draws[1].state, 10, 0, 200, 100);
        EXPECT_NEAR(restored.first, 10, 1e-3);
        EXPECT_NEAR(restored.second, 0, 1e-3);
    }
}

TEST_F(Vocabulary, TheScreenSetupSpansTheSurfaceAndADrawFollowsIt) {
    sparkfield::ofSetUpPixelDrawing(1280, 720);
    ofDrawRect(0, 0, 1280, 720);
    // at() throws when nothing was drawn, which fails the test instead of reading past the end.
    const RecordedState& state = renderer.draws.at(0).state;
    const auto topLeft = onSurface(state, 0, 0, 1280, 720);
    const auto bottomRight = onSurface(state, 1280, 720, 1280, 720);
    EXPECT_NEAR(topLeft.first, 0, 1e-3);
    EXPECT_NEAR(topLeft.second, 0, 1e-3);
    EXPECT_NEAR(bottomRight.first, 1280, 1e-2);
    EXPECT_NEAR(bottomRight.second, 720, 1e-2);
    // 623.538 is 360 / tan 30 degrees, the distance from which a 60 degree view spans a height of
    // 720. The corner checks alone would also pass for other distances with a matching projection.
    EXPECT_NEAR(state.modelView.m[14], -623.53827f, 1e-3);
}

}  // namespace
