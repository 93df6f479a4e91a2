// What each renderer does with the layer's draws: the programmable one draws consecutive shapes of one state in one
// call and starts another at a change of state; a program's own OpenGL after ofFlushDrawing lands in order.
#include <GL/gl.h>
#include <sparkfield/graphics/of3dShapes.h>
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofLight.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/render/ofProgrammableRenderer.h>
#include <sparkfield/render/ofRendererInUse.h>

#include <functional>
#include <vector>

#include "support/GlTestWindow.h"

namespace {

const Rgba black{0, 0, 0, 255};
const Rgba red{255, 0, 0, 255};
const Rgba blue{0, 0, 255, 255};

// The draw calls the programmable renderer makes for `draw`, flushed.
long drawCallsOf(const std::function<void()>& draw) {
    auto& renderer = dynamic_cast<sparkfield::ofProgrammableRenderer&>(sparkfield::ofRendererInUse());
    ofFlushDrawing();
    const long before = renderer.drawCalls();
    draw();
    ofFlushDrawing();
    return renderer.drawCalls() - before;
}

// A program's own OpenGL: a rectangle of window pixels cleared to `rgb` (y from the top).
void clearOwnRectangle(int x, int y, int width, int height, float r, float g, float b) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, GlTest::windowHeight - y - height, width, height);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

TEST_F(GlTest, ConsecutiveShapesOfOneStateAreOneDrawAndAChangeOfStateStartsAnother) {
    if (!programmable()) GTEST_SKIP() << "OpenGL 1.1's renderer draws each shape on its own";
    struct Case {
        const char* name;
        std::function<void()> draw;
        long calls;
    };
    const std::vector<Case> cases = {
        {"10 000 circles",
         [] {
             for (int i = 0; i < 10000; ++i) ofDrawCircle(i % 200, 75, 3);
         },
         1},
        {"circles and rectangles, moved and coloured one by one",
         [] {
             for (int i = 0; i < 1000; ++i) {
                 ofPushTransform();
                 ofTranslateBy(i % 200, 10, 0);
                 ofRotateBy(i);
                 ofSetColorHex(i * 77);
                 ofDrawCircle(0, 0, 3);
                 ofDrawRect(0, 0, 4, 4);
                 ofPopTransform();
             }
         },
         1},
        {"shapes, then lines, then shapes",
         [] {
             ofDrawRect(0, 0, 10, 10);
             ofDrawLine(0, 0, 10, 10);
             ofDrawRect(20, 0, 10, 10);
         },
         3},
        {"blending switched on and off",
         [] {
             for (int i = 0; i < 4; ++i) {
                 if (i % 2)
                     ofEnableBlending();
                 else
                     ofDisableBlending();
                 ofDrawRect(i * 10, 0, 5, 5);
             }
         },
         4},
    };
    for (const Case& c : cases) EXPECT_EQ(drawCallsOf(c.draw), c.calls) << c.name;
    ofDisableBlending();
}

// A kept mesh drawn again and again in one state (boxes here, each in its colour, turned, then stretched: a normal
// turns otherwise than its surface) is one draw on the programmable renderer, and each box comes out as it does
// drawn alone: at its place, in its colour, lit as its surfaces face. The light falls along -z on the front faces,
// turned 30 degrees about y and stretched 3 times in x: their normals face the light at 11 degrees, lit 0.2 + 0.98 of
// the colour (128: 151); turned as the surfaces are (a wrong normal matrix) they would take half of it (90).
TEST_F(GlTest, AKeptMeshDrawnAgainAndAgainIsOneDrawEachAtItsPlaceAndColourLitAsAlone) {
    ofCamera camera;
    ofLight light;
    light.setDirectional();
    light.setDirection({0, 0, -1});
    const ofColor colours[3] = {{128, 0, 0}, {0, 128, 0}, {0, 0, 128}};
    const auto boxes = [&](bool eachAlone) {
        for (int k = 0; k < 3; ++k) {
            ofPushTransform();
            ofTranslateBy(-64.0f + 64.0f * k, 0, 0);
            ofScaleBy(3, 1, 1);
            ofRotateBy(30, 0, 1, 0);
            ofSetColorRGBA(colours[k]);
            ofDrawBox({0, 0, 0}, 10);
            ofPopTransform();
            if (eachAlone) ofFlushDrawing();
        }
    };
    const auto drawn = [&](bool eachAlone) {
        startFrame();
        ofEnableDepthTest();
        camera.begin();
        light.enable();
        boxes(eachAlone);
        light.disable();
        camera.end();
        ofDisableDepthTest();
        return std::vector<Rgba>{pixelAt(42, 75), pixelAt(106, 75), pixelAt(170, 75)};
    };
    const std::vector<Rgba> together = drawn(false), alone = drawn(true);
    for (int k = 0; k < 3; ++k) {
        const unsigned char lit[3] = {together[k].r, together[k].g, together[k].b};
        EXPECT_NEAR(lit[k], 151, 3) << "box " << k;
        EXPECT_EQ(lit[(k + 1) % 3], 0) << "box " << k;
        EXPECT_NEAR(together[k].r, alone[k].r, 1) << "box " << k;
        EXPECT_NEAR(together[k].g, alone[k].g, 1) << "box " << k;
        EXPECT_NEAR(together[k].b, alone[k].b, 1) << "box " << k;
    }
    if (!programmable()) return;
    const auto inScene = [&](bool eachAlone) {
        return drawCallsOf([&] {
            camera.begin();
            light.enable();
            boxes(eachAlone);
            light.disable();
            camera.end();
        });
    };
    EXPECT_EQ(inScene(false), 1);
    EXPECT_EQ(inScene(true), 3);
}

TEST_F(GlTest, AProgramsOwnOpenGLAfterAFlushLandsBetweenTheLayersDrawsInOrder) {
    ofSetColorRGBA(255, 0, 0, 255);
    ofDrawRect(10, 10, 40, 40);
    ofFlushDrawing();
    clearOwnRectangle(30, 10, 40, 40, 0, 0, 1);
    ofDrawRect(60, 10, 20, 20);
    EXPECT_EQ(pixelAt(20, 20), red);   // the layer's, before
    EXPECT_EQ(pixelAt(40, 20), blue);  // the program's, over it
    EXPECT_EQ(pixelAt(65, 15), red);   // the layer's, after
    EXPECT_EQ(pixelAt(65, 45), blue);
    EXPECT_EQ(pixelAt(90, 20), black);
}

TEST_F(GlTest, ATargetsBeginAndEndAndAReadBackDrawWhatCameBefore) {
    ofFbo target;
    ASSERT_TRUE(target.allocate(20, 20));
    ofSetColorRGBA(255, 0, 0, 255);
    ofDrawRect(0, 0, 10, 10);  // the window's, before the target begins
    target.begin();
    ofSetColorRGBA(0, 0, 255, 255);
    ofDrawRect(0, 0, 20, 20);
    target.end();
    ofImage pixels;
    ASSERT_TRUE(target.readToImage(pixels));
    EXPECT_EQ(pixels.getColor(5, 5), ofColor(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(5, 5), red);
    EXPECT_EQ(pixelAt(15, 15), black);
}

TEST_F(GlTest, RoundPointsAreDiscsOfThePointSizeAndSquarePointsSquares) {
    ofMesh points(OF_PRIMITIVE_POINTS);
    points.addVertex(ofPoint(20.5f, 20.5f));
    ofSetColorRGBA(255, 0, 0, 255);
    ofSetPointSize(11);  // pixels 15 to 25 each way around the middle of pixel 20
    const auto drawn = [&](bool round) {
        startFrame();
        ofPushStyle();
        if (round) ofEnableRoundPoints();
        points.draw();
        ofPopStyle();
        return std::vector<Rgba>{pixelAt(20, 20), pixelAt(15, 20), pixelAt(20, 25),
                                 pixelAt(15, 15), pixelAt(25, 25), pixelAt(14, 20)};
    };
    EXPECT_EQ(drawn(false), (std::vector<Rgba>{red, red, red, red, red, black}));
    // The corners' middles lie 7.1 pixels from the point's, outside its disc of 5.5.
    EXPECT_EQ(drawn(true), (std::vector<Rgba>{red, red, red, black, black, black}));
    EXPECT_FALSE(ofCurrentStyle().roundPoints);  // the style saved came back
    ofSetPointSize(1);
}
