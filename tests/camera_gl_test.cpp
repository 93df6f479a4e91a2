// 3-D drawing read back from a real GL context: a camera's view of the world (where its points land, which way it
// turns), depth that hides far shapes behind near ones whatever the order, and the camera's values that cannot be.
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/graphics/of3dShapes.h>
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofEasyCam.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofMesh.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba black{0, 0, 0, 255};

// A square of `side` centred on `centre`, facing +z, in `colour`.
void drawSquare(const ofPoint& centre, float side, const ofColor& colour) {
    ofMesh square(OF_PRIMITIVE_TRIANGLE_FAN);
    const float h = side / 2;
    square.addVertices(
        {centre + ofPoint(-h, -h), centre + ofPoint(h, -h), centre + ofPoint(h, h), centre + ofPoint(-h, h)});
    ofSetColorRGBA(colour);
    square.draw();
}

Rgba pixelOf(const ofPoint& screen) { return GlTest::pixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y)); }

class CameraGlTest : public GlTest {
protected:
    void TearDown() override { ofDisableDepthTest(); }
};

}  // namespace

// The default camera shows the plane z = 0 one unit a pixel, the origin in the window's middle, y up.
TEST_F(CameraGlTest, TheDefaultCameraShowsThePlaneAtZeroOneUnitAPixelYUp) {
    startFrame();
    ofCamera camera;
    camera.begin();
    drawSquare({0, 40, 0}, 10, ofColor::green);
    camera.end();
    EXPECT_EQ(pixelAt(100, 75 - 40), green);
    EXPECT_EQ(pixelAt(100, 75 + 40), black);
    EXPECT_NEAR(camera.getPosition().z, 75 / std::tan(M_PI / 6), 1e-3);
    // Outside the camera, window pixels as ever.
    drawSquare({10, 10, 0}, 4, ofColor::red);
    EXPECT_EQ(pixelAt(10, 10), red);
}

// worldToScreen names the pixel a drawn point lands on, and screenToWorld takes it back.
TEST_F(CameraGlTest, AWorldPointLandsOnThePixelWorldToScreenNames) {
    struct Case {
        const char* name;
        ofPoint eye, target, point;
        bool ortho;
    };
    const std::vector<Case> cases = {
        {"ahead, far", {0, 0, 200}, {0, 0, 0}, {30, -20, -150}, false},
        {"from the side", {300, 50, 0}, {0, 0, 0}, {0, 10, 40}, false},
        {"from above", {0, 300, 1}, {0, 0, 0}, {25, 0, 25}, false},
        {"parallel", {0, 0, 100}, {0, 0, 0}, {-50, 30, -40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrame();
        ofCamera camera;
        camera.setPosition(c.eye);
        camera.lookAt(c.target);
        if (c.ortho) camera.enableOrtho();
        camera.begin();
        ofMesh point(OF_PRIMITIVE_POINTS);
        point.addVertex(c.point);
        ofSetColorRGBA(ofColor::green);
        ofSetPointSize(5);
        point.draw();
        ofSetPointSize(1);
        camera.end();
        const ofPoint screen = camera.worldToScreen(c.point);
        EXPECT_EQ(pixelOf(screen), green) << screen.x << "," << screen.y;
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_LT(screen.z, 1.0f);
        const ofPoint back = camera.screenToWorld(screen);
        EXPECT_NEAR(back.x, c.point.x, 0.05f);
        EXPECT_NEAR(back.y, c.point.y, 0.05f);
        EXPECT_NEAR(back.z, c.point.z, 0.05f);
    }
}

// A camera turned to look from +x, y up, sees the world's +z on its left (its right is -z, by the right-hand rule):
// a square 40 along z at 200 away lies 40 / 200 * 1.732 * 75 = 26 pixels left of the middle.
TEST_F(CameraGlTest, ACameraLookingFromTheSideSeesTheSceneTurned) {
    startFrame();
    ofCamera camera;
    camera.setPosition({200, 0, 0});
    camera.lookAt({0, 0, 0});
    camera.begin();
    drawSquare({0, 0, 0}, 1, ofColor::red);  // edge on: nothing
    ofMesh facingX(OF_PRIMITIVE_TRIANGLE_FAN);
    facingX.addVertices({{0, -10, 30}, {0, -10, 50}, {0, 10, 50}, {0, 10, 30}});
    ofSetColorRGBA(ofColor::green);
    facingX.draw();
    camera.end();
    EXPECT_EQ(pixelAt(100 - 26, 75), green);
    EXPECT_EQ(pixelAt(100 + 26, 75), black);
}

// Near hides far whatever the order with depth tested; without, the last drawn shows; in one plane (2-D) the last
// drawn shows either way.
TEST_F(CameraGlTest, DepthHidesFarShapesBehindNearOnesWhateverTheOrder) {
    struct Case {
        const char* name;
        bool depthTested;
        float firstZ, secondZ;
        Rgba seen;
    };
    const std::vector<Case> cases = {
        {"near first, tested", true, 0, -100, green},
        {"far first, tested", true, -100, 0, red},
        {"near first, untested", false, 0, -100, red},
        {"one plane, tested", true, 0, 0, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrame();
        if (c.depthTested) ofEnableDepthTest();
        ofCamera camera;
        camera.begin();
        drawSquare({0, 0, c.firstZ}, 40, ofColor::green);
        drawSquare({0, 0, c.secondZ}, 40, ofColor::red);
        camera.end();
        ofDisableDepthTest();
        EXPECT_EQ(pixelAt(100, 75), c.seen);
    }
}

TEST_F(CameraGlTest, ValuesACameraCannotSeeWithAreOneLineEachAndKeepWhatWas) {
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(ofCamera&)> act;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"near 0", [](ofCamera& c) { c.setNearClip(0); },
         "OF_ERROR: ofCamera::setNearClip: 0 is no near plane (above 0, nearer than the far plane); it stays 0\n"},
        {"near NaN", [&](ofCamera& c) { c.setNearClip(notANumber); },
         "OF_ERROR: ofCamera::setNearClip: nan is no near plane (above 0, nearer than the far plane); it stays 0\n"},
        {"far before near",
         [](ofCamera& c) {
             c.setNearClip(10);
             c.setFarClip(5);
         },
         "OF_ERROR: ofCamera::setFarClip: 5 is no far plane (above 0, farther than the near plane); it stays 0\n"},
        {"fov 180", [](ofCamera& c) { c.setFov(180); },
         "OF_ERROR: ofCamera::setFov: 180 is no field of view (above 0, below 180 degrees); it stays 60\n"},
        {"a position of no place",
         [&](ofCamera& c) {
             c.setPosition({notANumber, 0, 0});
         },
         "OF_ERROR: ofCamera::setPosition: (nan, 0, 0) is no place; the camera stays where it is\n"},
        {"looking at itself",
         [](ofCamera& c) {
             c.setPosition({1, 2, 3});
             c.lookAt({1, 2, 3});
         },
         "OF_ERROR: ofCamera::lookAt: the camera at (1, 2, 3) cannot look at (1, 2, 3) with (0, 1, 0) up; it keeps "
         "its orientation\n"},
        {"an end without its begin", [](ofCamera& c) { c.end(); },
         "OF_ERROR: ofCamera::end: the camera is not begun (an end without its begin)\n"},
        {"a begin twice",
         [](ofCamera& c) {
             c.begin();
             c.begin();
             c.end();
         },
         "OF_ERROR: ofCamera::begin: the camera is begun already (a begin without its end); it goes on as it is\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ofCamera camera;
        EXPECT_EQ(captureStdout([&] { c.act(camera); }), c.line);
        EXPECT_EQ(camera.getFov(), 60.0f);
        EXPECT_TRUE(std::isfinite(camera.getPosition().x));
    }
}

// The shapes of 3-D under the default camera: a near box hides a far sphere drawn after it or before it.
TEST_F(CameraGlTest, ANearBoxHidesAFarSphereWhateverTheOrder) {
    for (const bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "the box first" : "the sphere first");
        startFrame();
        ofEnableDepthTest();
        ofCamera camera;
        camera.begin();
        const auto box = [] {
            ofSetColorRGBA(ofColor::red);
            ofDrawBox({0, 0, 40}, 30);
        };
        const auto sphere = [] {
            ofSetColorRGBA(ofColor::green);
            ofDrawSphere({0, 0, -40}, 60);
        };
        if (boxFirst) {
            box();
            sphere();
        } else {
            sphere();
            box();
        }
        camera.end();
        ofDisableDepthTest();
        EXPECT_EQ(pixelAt(100, 75), red);
        EXPECT_EQ(pixelAt(100, 75 - 36), green);  // beyond the box's edge (26 pixels up), within the sphere's (46)
    }
}

// Outlined, a box is the edges of its triangles: its corners lit, its middle empty.
TEST_F(CameraGlTest, AnOutlinedBoxIsItsEdges) {
    startFrame();
    ofCamera camera;
    ofOutlineShapes();
    camera.begin();
    ofSetColorRGBA(ofColor::green);
    ofDrawBox({0, 0, 0}, 60);
    camera.end();
    ofFillShapes();
    EXPECT_EQ(pixelAt(100, 75 + 10), black);
    const ofPoint corner = camera.worldToScreen({30, 30, 30});
    bool lit = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            lit = lit || pixelAt(static_cast<int>(corner.x) + dx, static_cast<int>(corner.y) + dy) == green;
    EXPECT_TRUE(lit) << corner.x << "," << corner.y;
    EXPECT_EQ(captureStdout([] { ofSetPrimitiveResolution(2); }),
              "OF_ERROR: ofSetPrimitiveResolution: 2 is no resolution (3 to 256 segments); it stays 20\n");
}

namespace {

void mouse(ofEvent<ofMouseEventArgs>& event, int x, int y, int button = 0) {
    ofMouseEventArgs args{x, y, button};
    event.notify(nullptr, args);
}

}  // namespace

// The orbiting camera as the core events move it: a drag across turns it about the target (the world's y), the
// right button moves it with the target, the wheel brings it nearer, a double click puts it back, and with its
// input disabled it stays.
TEST_F(CameraGlTest, AnEasyCamOrbitsMovesAndComesNearerWithTheMouse) {
    ofEasyCam camera;
    const float start = camera.getDistance();
    EXPECT_NEAR(start, 75 / std::tan(M_PI / 6), 1e-3);
    // Half the window's height across: a quarter turn, the camera now on the -x side looking at the origin.
    mouse(appEvents.mouseDownEvent, 100, 75);
    mouse(appEvents.mouseDragEvent, 100 + 75, 75);
    mouse(appEvents.mouseUpEvent, 100 + 75, 75);
    const ofPoint turned = camera.getPosition();
    EXPECT_NEAR(turned.x, -start, 1e-2);
    EXPECT_NEAR(turned.z, 0, 1e-2);
    EXPECT_NEAR(camera.worldToScreen({0, 0, 0}).x, 100, 1e-2);  // still looking at the target
    // The right button moves the camera and its target across the view, the scene following the pointer: 10 pixels
    // left at the target's plane are 10 units to the camera's right, now the world's +z.
    mouse(appEvents.mouseDownEvent, 100, 75, 2);
    mouse(appEvents.mouseDragEvent, 90, 75, 2);
    mouse(appEvents.mouseUpEvent, 90, 75, 2);
    EXPECT_NEAR(camera.getTarget().z, 10, 1e-2);
    ofScrollEventArgs wheel{100, 75, 0, 1};
    appEvents.mouseScrollEvent.notify(nullptr, wheel);
    EXPECT_NEAR(camera.getDistance(), start * 0.9f, 1e-2);
    const ofPoint before = camera.getPosition();
    camera.disableMouseInput();
    mouse(appEvents.mouseDownEvent, 100, 75);
    mouse(appEvents.mouseDragEvent, 150, 75);
    mouse(appEvents.mouseUpEvent, 150, 75);
    EXPECT_EQ(camera.getPosition(), before);
    camera.enableMouseInput();
    for (int click = 0; click < 2; ++click) {
        mouse(appEvents.mouseDownEvent, 40, 40);
        mouse(appEvents.mouseUpEvent, 40, 40);
    }
    EXPECT_NEAR(camera.getDistance(), start, 1e-3);
    EXPECT_NEAR(camera.getPosition().z, start + camera.getTarget().z, 1e-2);
}
