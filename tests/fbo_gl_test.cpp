// Offscreen targets, read back from a real GL context: drawing redirected and shown at its size or scaled, nested
// targets, text and images drawn into one, pixels read back the right way up, and the targets that cannot be.
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofFboFrameEnd.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>

#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};
const Rgba red{255, 0, 0, 255};
const Rgba blue{0, 0, 255, 255};

}  // namespace

TEST_F(GlTest, DrawingGoesToTheTargetWhichShowsWhereItIsDrawn) {
    ofFbo target;
    ASSERT_TRUE(target.allocate(40, 30));
    EXPECT_EQ(target.getWidth(), 40);
    target.begin();
    ofSetColorRGBA(ofColor::red);
    ofDrawRect(0, 0, 20, 10);  // the target's top-left corner
    target.end();
    EXPECT_EQ(pixelAt(5, 5), black);  // nothing on the window

    ofSetColorRGBA(ofColor::white);
    target.draw(100, 50);
    EXPECT_EQ(pixelAt(100, 50), red);
    EXPECT_EQ(pixelAt(119, 59), red);
    EXPECT_EQ(pixelAt(125, 55), (Rgba{0, 0, 0, 0}));  // blending off: the target's transparent pixels replace
    // Blending on, its transparent part shows what is drawn under it.
    startFrame();
    ofDrawRect(100, 50, 40, 30);
    ofEnableBlending();
    target.draw(100, 50);
    ofDisableBlending();
    EXPECT_EQ(pixelAt(101, 51), red);
    EXPECT_EQ(pixelAt(125, 55), white);
    // Scaled twice: the red quarter covers 40 x 20.
    startFrame();
    target.draw(10, 10, 80, 60);
    EXPECT_EQ(pixelAt(12, 12), red);
    EXPECT_EQ(pixelAt(47, 27), red);
    EXPECT_EQ(pixelAt(52, 33), (Rgba{0, 0, 0, 0}));
}

TEST_F(GlTest, TargetsNestAndTheWindowsDrawingComesBackWithItsTransform) {
    ofFbo outer, inner;
    ASSERT_TRUE(outer.allocate(60, 60));
    ASSERT_TRUE(inner.allocate(10, 10));
    ofPushTransform();
    ofTranslateBy(5, 5, 0);
    outer.begin();
    ofSetColorRGBA(ofColor::blue);
    ofDrawRect(0, 0, 60, 60);
    inner.begin();
    inner.clear(ofColor::red);
    inner.end();
    ofSetColorRGBA(ofColor::white);
    inner.draw(20, 20);  // into the outer target
    outer.end();
    ofDrawRect(0, 0, 2, 2);  // moved by the transform saved before begin
    ofPopTransform();
    EXPECT_EQ(pixelAt(6, 6), white);
    startFrame();
    outer.draw(0, 0);
    EXPECT_EQ(pixelAt(10, 10), blue);
    EXPECT_EQ(pixelAt(25, 25), red);
    EXPECT_EQ(pixelAt(31, 31), blue);
}

TEST_F(GlTest, TextAndImagesDrawIntoATargetAndItsPixelsReadBackTopRowFirst) {
    ofImage sheet;
    ASSERT_TRUE(sheet.allocate(2, 2));
    sheet.setColor(0, 0, ofColor::red);
    sheet.setColor(1, 1, ofColor::blue);
    ofFbo target;
    ASSERT_TRUE(target.allocate(100, 40));
    target.begin();
    ofSetColorRGBA(ofColor::white);
    sheet.draw(0, 0);
    ofDrawText("Hi", 10, 30);
    target.end();
    ofImage read;
    ASSERT_TRUE(target.readToImage(read));
    EXPECT_EQ(read.width(), 100);
    EXPECT_EQ(read.getColor(0, 0), ofColor::red);
    EXPECT_EQ(read.getColor(1, 1), ofColor::blue);
    int ink = 0;
    for (int y = 15; y < 35; ++y)
        for (int x = 8; x < 30; ++x) ink += read.getColor(x, y) == ofColor::white;
    EXPECT_GT(ink, 10);
}

TEST_F(GlTest, TargetsThatCannotBeAreOneLineAndDrawingStaysWhereItWent) {
    ofFbo target;
    const std::string written = captureStdout([&] {
        EXPECT_FALSE(target.allocate(0, 0));
        EXPECT_FALSE(target.allocate(-5, 10));
        EXPECT_FALSE(target.allocate(100000, 100000));
        target.begin();
        target.end();
        ofImage image;
        EXPECT_FALSE(target.readToImage(image));
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofFbo::allocate: 0 x 0 is no target size (each side 1 to 16384)\n"
              "OF_ERROR: ofFbo::allocate: -5 x 10 is no target size (each side 1 to 16384)\n"
              "OF_ERROR: ofFbo::allocate: 100000 x 100000 is no target size (each side 1 to 16384)\n"
              "OF_ERROR: ofFbo::begin: the target is not allocated; drawing goes where it went\n"
              "OF_ERROR: ofFbo::end: no target is open (an end without its begin)\n"
              "OF_ERROR: ofFbo::readToImage: the target is not allocated; there are no pixels to read\n");
    ofSetColorRGBA(ofColor::white);
    ofDrawRect(0, 0, 4, 4);
    EXPECT_EQ(pixelAt(1, 1), white);

    ofFbo small;
    ASSERT_TRUE(small.allocate(4, 4));
    const std::string nested = captureStdout([&] {
        for (int i = 0; i < OF_MAX_NESTED_FBOS + 1; ++i) small.begin();
        for (int i = 0; i < OF_MAX_NESTED_FBOS; ++i) small.end();
    });
    EXPECT_EQ(nested,
              "OF_ERROR: ofFbo::begin: 8 targets are open already, the most there can be; drawing goes where it "
              "went\n");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ofDrawRect(10, 10, 4, 4);
    EXPECT_EQ(pixelAt(11, 11), white);  // back on the window
}

TEST_F(GlTest, AMultisampledTargetSmoothsEdgesAndTooManySamplesAreOneWarning) {
    // A triangle's slanted edge: one sample a pixel leaves only the triangle's colour and the background; four mix
    // them along the edge.
    const auto levelsAlongTheEdge = [](int samples) {
        ofFbo target;
        EXPECT_TRUE(target.allocate(40, 40, samples));
        target.begin();
        ofSetColorRGBA(ofColor::white);
        ofDrawTriangle(0, 0, 40, 0, 0, 37);
        target.end();
        ofImage read;
        EXPECT_TRUE(target.readToImage(read));
        int between = 0;
        for (int x = 0; x < 40; ++x) {
            const float red = read.getColor(x, 20).r;
            between += red > 0 && red < 255;
        }
        return between;
    };
    EXPECT_EQ(levelsAlongTheEdge(0), 0);
    EXPECT_GT(levelsAlongTheEdge(4), 0);

    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    ofFbo target;
    EXPECT_EQ(captureStdout([&] { EXPECT_TRUE(target.allocate(8, 8, most + 1)); }),
              "OF_WARNING: ofFbo::allocate: " + std::to_string(most + 1) +
                  " samples asked, this OpenGL takes at most " + std::to_string(most) + "; " + std::to_string(most) +
                  " are used\n");
    EXPECT_EQ(target.getNumSamples(), most);
    target.clear(ofColor::red);
    ofSetColorRGBA(ofColor::white);
    target.draw(0, 0);
    EXPECT_EQ(pixelAt(4, 4), red);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A begin without its end: the frame's end ends it, so that the window shows later drawing instead of freezing on
// the last frame; the first time is one line.
TEST_F(GlTest, ATargetLeftOpenIsEndedWithTheFrameAndSaidOnce) {
    ofFbo target;
    ASSERT_TRUE(target.allocate(40, 30));
    for (const bool first : {true, false}) {
        startFrame();
        target.begin();
        ofSetColorRGBA(ofColor::red);
        ofDrawRect(0, 0, 40, 30);
        const std::string said = captureStdout([] { sparkfield::ofEndOpenTargets(); });
        EXPECT_EQ(said, first ? "OF_ERROR: ofFbo: 1 target was still open at the end of the frame (a begin without "
                                "its end); ended there, and in later frames without a line\n"
                              : "");
        ofSetColorRGBA(ofColor::white);
        ofDrawRect(100, 100, 10, 10);
        EXPECT_EQ(pixelAt(105, 105), white) << "drawing goes to the window again";
        EXPECT_EQ(captureStdout([&] { target.end(); }),
                  "OF_ERROR: ofFbo::end: no target is open (an end without its begin)\n");
    }
}

// Grabbing or saving the screen while a target is open reads the window, at the window's size, not the target.
TEST_F(GlTest, TheScreenGrabbedWhileATargetIsOpenIsTheWindow) {
    ofSetColorRGBA(ofColor::blue);
    ofDrawRect(10, 10, 20, 20);
    ofFbo target;
    ASSERT_TRUE(target.allocate(40, 30));
    target.begin();
    ofSetColorRGBA(ofColor::red);
    ofDrawRect(0, 0, 40, 30);
    ofImage grabbed;
    grabbed.grabScreen(0, 0, windowWidth, windowHeight);
    target.end();
    ASSERT_EQ(grabbed.width(), windowWidth);
    EXPECT_EQ(grabbed.getColor(15, 15), ofColor::blue);
    EXPECT_EQ(grabbed.getColor(35, 5).getHex(), 0x000000) << "the window's black, not the target's red";
}

// A target cannot be read while drawing goes into it: drawing it into itself, or binding it then, is one line the
// first time and draws nothing.
TEST_F(GlTest, ATargetDrawnIntoItselfIsOneLineAndDrawsNothing) {
    ofFbo target;
    ASSERT_TRUE(target.allocate(40, 30));
    target.clear(ofColor(0, 0, 255));
    target.begin();
    ofSetColorRGBA(ofColor::white);
    const std::string said = captureStdout([&] {
        target.draw(0, 0, 20, 15);
        EXPECT_FALSE(target.bind());
        target.draw(0, 0, 20, 15);
    });
    target.end();
    EXPECT_EQ(said,
              "OF_ERROR: ofFbo: a target cannot be drawn or bound while drawing goes into it; nothing is drawn\n");
    ofImage pixels;
    ASSERT_TRUE(target.readToImage(pixels));
    EXPECT_EQ(pixels.getColor(5, 5), ofColor(0, 0, 255));
    EXPECT_TRUE(target.bind()) << "ended, it binds again";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Blended drawing into an opaque target leaves it opaque: what it saves looks as the window showed it.
TEST_F(GlTest, BlendedDrawingIntoAnOpaqueTargetLeavesItOpaque) {
    ofFbo target;
    ASSERT_TRUE(target.allocate(40, 30));
    target.clear(ofColor(0, 0, 0, 255));
    target.begin();
    ofEnableBlending();
    ofSetColorRGBA(ofColor(255, 255, 255, 128));
    ofDrawRect(0, 0, 20, 30);
    ofDisableBlending();
    target.end();
    ofImage pixels;
    ASSERT_TRUE(target.readToImage(pixels));
    const ofColor mixed = pixels.getColor(5, 5);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.a, 255) << "blending mixed the colour, not the target's alpha";
    EXPECT_EQ(pixels.getColor(30, 5), ofColor(0, 0, 0, 255));
}
