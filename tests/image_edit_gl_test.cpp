// Images made, changed and drawn in parts: pixels written and shown after the next draw, sprites from a sheet,
// anchors that rotation and scaling turn about, mirroring, resizing, cropping, copies, and the blending rule for
// images that are not opaque. Read back from a real GL context.
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>

#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

const Rgba black{0, 0, 0, 255};
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba yellow{255, 255, 0, 255};

// A 20 x 10 sheet of two 10 x 10 sprites: the left one red with a green top-left quarter, the right one blue with
// a yellow top-left quarter.
ofImage spriteSheet() {
    ofImage sheet;
    EXPECT_TRUE(sheet.allocate(20, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool corner = x % 10 < 5 && y < 5;
            sheet.setColor(
                x, y, x < 10 ? (corner ? ofColor::green : ofColor::red) : (corner ? ofColor::yellow : ofColor::blue));
        }
    return sheet;
}

Rgba asPixel(const ofColor& c) {
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

}  // namespace

TEST_F(GlTest, PixelsWrittenAreReadBackAndShownAtTheNextDraw) {
    ofImage image = spriteSheet();
    EXPECT_EQ(image.getColor(2, 2), ofColor::green);
    EXPECT_EQ(image.getColor(19, 9), ofColor::blue);
    ofSetColorHex(0xffffff);
    image.draw(30, 40);
    EXPECT_EQ(pixelAt(30, 40), green);
    EXPECT_EQ(pixelAt(35, 45), red);
    EXPECT_EQ(pixelAt(49, 49), blue);
    EXPECT_EQ(pixelAt(50, 49), black);

    // A pixel set after the first draw shows at the next, as does one written in place and updated.
    image.setColor(7, 7, ofColor::yellow);
    image.writablePixels()[(9 * 20 + 19) * 4 + 1] = 255;  // the last pixel becomes cyan
    image.update();
    startFrame();
    image.draw(30, 40);
    EXPECT_EQ(pixelAt(37, 47), yellow);
    EXPECT_EQ(pixelAt(49, 49), (Rgba{0, 255, 255, 255}));

    // Components are clamped and rounded into bytes.
    image.setColor(0, 0, ofColor(300, -4, 127.6f, 255));
    EXPECT_EQ(image.getColor(0, 0), ofColor(255, 0, 128, 255));
}

TEST_F(GlTest, PixelsOutsideTheImageAreOneLineAndANeutralResult) {
    ofImage image;
    const std::string written = captureStdout([&] {
        EXPECT_EQ(image.getColor(0, 0), ofColor(0, 0, 0, 0));
        EXPECT_EQ(image.writablePixels(), nullptr);
        ASSERT_TRUE(image.allocate(4, 3));
        image.setColor(4, 0, ofColor::red);
        image.setColor(-1, 2, ofColor::red);
        EXPECT_EQ(image.getColor(0, 3), ofColor(0, 0, 0, 0));
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofImage::getColor: (0, 0) is outside the image of 0 x 0 pixels\n"
              "OF_ERROR: ofImage::setColor: (4, 0) is outside the image of 4 x 3 pixels\n"
              "OF_ERROR: ofImage::setColor: (-1, 2) is outside the image of 4 x 3 pixels\n"
              "OF_ERROR: ofImage::getColor: (0, 3) is outside the image of 4 x 3 pixels\n");
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(image.getColor(x, y), ofColor(0, 0, 0, 0));
}

TEST_F(GlTest, AllocateResizeAndCropRefuseSizesThatHoldNoImage) {
    ofImage image;
    const std::string written = captureStdout([&] {
        EXPECT_FALSE(image.allocate(0, 5));
        EXPECT_FALSE(image.allocate(5, OF_MAX_IMAGE_SIDE + 1));
        EXPECT_FALSE(image.resize(4, 4));
        ASSERT_TRUE(image.allocate(8, 8));
        EXPECT_FALSE(image.resize(-1, 4));
        EXPECT_FALSE(image.crop(8, 0, 4, 4));
        EXPECT_FALSE(image.crop(0, 0, 0, 4));
        EXPECT_FALSE(image.crop(-2147483647, -2147483647, 2147483647, 2147483647));
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofImage::allocate: 0 x 5 is no image size (each side 1 to 16384)\n"
              "OF_ERROR: ofImage::allocate: 5 x 16385 is no image size (each side 1 to 16384)\n"
              "OF_ERROR: ofImage::resize: cannot make an empty image 4 x 4 (each side 1 to 16384)\n"
              "OF_ERROR: ofImage::resize: cannot make the image -1 x 4 (each side 1 to 16384)\n"
              "OF_ERROR: ofImage::crop: 4 x 4 from (8, 0) holds no pixel of the image of 8 x 8\n"
              "OF_ERROR: ofImage::crop: 0 x 4 from (0, 0) holds no pixel of the image of 8 x 8\n"
              "OF_ERROR: ofImage::crop: 2147483647 x 2147483647 from (-2147483647, -2147483647) holds no pixel of "
              "the image of 8 x 8\n");
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 8);
}

TEST_F(GlTest, CropKeepsThePartInsideAndResizeResamples) {
    ofImage image = spriteSheet();
    ASSERT_TRUE(image.crop(-5, 3, 12, 100));  // clipped to x 0..6, y 3..9
    EXPECT_EQ(image.width(), 7);
    EXPECT_EQ(image.height(), 7);
    EXPECT_EQ(image.getColor(0, 0), ofColor::green);
    EXPECT_EQ(image.getColor(4, 2), ofColor::red);
    EXPECT_EQ(image.getColor(6, 6), ofColor::red);

    ofImage sheet = spriteSheet();
    ASSERT_TRUE(sheet.resize(40, 20));
    EXPECT_EQ(sheet.width(), 40);
    EXPECT_EQ(sheet.height(), 20);
    EXPECT_EQ(sheet.getColor(1, 1), ofColor::green);
    EXPECT_EQ(sheet.getColor(38, 18), ofColor::blue);
    ofSetColorHex(0xffffff);
    sheet.draw(0, 0);
    EXPECT_EQ(pixelAt(30, 15), blue);
}

TEST_F(GlTest, ASubsectionDrawsOneSpriteOfTheSheetExactly) {
    const ofImage sheet = spriteSheet();
    ofSetColorHex(0xffffff);
    sheet.drawSubsection(50, 60, 10, 10, 10, 0);  // the right sprite at its own size
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(pixelAt(50 + x, 60 + y), x < 5 && y < 5 ? yellow : blue) << x << ", " << y;
    EXPECT_EQ(pixelAt(49, 60), black);
    EXPECT_EQ(pixelAt(60, 69), black);

    // Stretched to twice its size, crisply: each sheet pixel covers two by two, and nothing of the next sprite
    // shows at the edge.
    startFrame();
    ofImage crisp = sheet;
    crisp.setSmoothing(false);
    crisp.drawSubsection(50, 60, 20, 20, 0, 0, 10, 10);
    EXPECT_EQ(pixelAt(50, 60), green);
    EXPECT_EQ(pixelAt(59, 69), green);
    EXPECT_EQ(pixelAt(60, 70), red);
    EXPECT_EQ(pixelAt(69, 79), red);
    EXPECT_EQ(pixelAt(70, 79), black);
}

TEST_F(GlTest, AnAnchorIsThePointThatLandsWhereTheImageIsDrawnAndTurnsAbout) {
    ofImage sheet = spriteSheet();
    ofSetColorHex(0xffffff);
    struct Case {
        const char* name;
        void (*anchor)(ofImage&);
        float scale, degrees;
        int x, y;          // where the sheet's top-left pixel lands
        int blueX, blueY;  // a pixel of its blue sprite
    };
    const Case cases[] = {
        {"the centre by percent", [](ofImage& i) { i.setAnchorPercent(0.5f, 0.5f); }, 1, 0, 90, 70, 105, 75},
        {"the centre by point", [](ofImage& i) { i.setAnchorPoint(10, 5); }, 1, 0, 90, 70, 105, 75},
        {"a point scales with the image", [](ofImage& i) { i.setAnchorPoint(10, 5); }, 2, 0, 80, 65, 110, 80},
        {"turned half about the centre", [](ofImage& i) { i.setAnchorPercent(0.5f, 0.5f); }, 1, 180, 109, 79, 93, 72},
        {"reset", [](ofImage& i) { i.resetAnchor(); }, 1, 0, 100, 75, 115, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrame();
        c.anchor(sheet);
        ofPushTransform();
        ofTranslateBy(100, 75, 0);
        ofRotateBy(c.degrees);
        sheet.draw(0, 0, 20 * c.scale, 10 * c.scale);
        ofPopTransform();
        EXPECT_EQ(pixelAt(c.x, c.y), green);
        EXPECT_EQ(pixelAt(c.blueX, c.blueY), blue);
    }
}

TEST_F(GlTest, MirroringFlipsThePixelsOrTheDrawing) {
    ofImage sheet = spriteSheet();
    ofSetColorHex(0xffffff);
    sheet.draw(70, 40, -20, 10);  // mirrored left of x = 70
    EXPECT_EQ(pixelAt(69, 40), green);
    EXPECT_EQ(pixelAt(50, 49), blue);
    EXPECT_EQ(pixelAt(70, 40), black);

    sheet.mirror(true, false);
    EXPECT_EQ(sheet.getColor(0, 9), ofColor::green);
    sheet.mirror(false, true);
    EXPECT_EQ(sheet.getColor(19, 9), ofColor::green);
    EXPECT_EQ(sheet.getColor(0, 0), ofColor::blue);
    startFrame();
    sheet.draw(0, 0);
    EXPECT_EQ(pixelAt(19, 9), green);
    EXPECT_EQ(pixelAt(5, 5), asPixel(ofColor::yellow));
}

TEST_F(GlTest, ACopyHasThePixelsAndATextureOfItsOwn) {
    ofImage original = spriteSheet();
    original.setAnchorPercent(0.5f, 0.5f);
    ofSetColorHex(0xffffff);
    original.draw(100, 75);
    ofImage copy = original;
    original.setColor(0, 0, ofColor::blue);
    original.draw(100, 75);
    startFrame();
    copy.draw(100, 75);  // its own texture, from the pixels as they were, and the anchor
    EXPECT_EQ(pixelAt(90, 70), green);
    std::vector<ofImage> images(3, copy);
    images.push_back(std::move(copy));
    startFrame();
    images.back().draw(0, 0);
    // Anchored at its centre: the sheet's middle lands on (0, 0), its left half off the window.
    EXPECT_EQ(pixelAt(0, 0), blue);
    EXPECT_EQ(pixelAt(10, 0), black);
}

TEST_F(GlTest, AnImageThatIsNotOpaqueIsBlendedAndAnOpaqueOneFollowsTheStyle) {
    ofSetColorHex(0xffffff);
    ofDrawRect(0, 0, 40, 40);
    ofImage half;
    ASSERT_TRUE(half.allocate(10, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) half.setColor(x, y, ofColor(0, 0, 0, 128));
    ASSERT_FALSE(ofCurrentStyle().blending);
    half.draw(0, 0);
    EXPECT_EQ(pixelAt(5, 5).r, 127);
    if (!programmable()) {
        EXPECT_FALSE(glIsEnabled(GL_BLEND));  // blending is left as it was
    }

    // An opaque image replaces what is there, unless blending is on and the tint is translucent.
    ofImage opaque = spriteSheet();
    opaque.draw(20, 0);
    EXPECT_EQ(pixelAt(25, 8), red);
    ofEnableBlending();
    ofSetColorRGBA(255, 255, 255, 128);
    opaque.draw(20, 20);
    ofDisableBlending();
    EXPECT_EQ(pixelAt(25, 28).r, 255);
    EXPECT_NEAR(pixelAt(25, 28).g, 127, 1);
}

TEST_F(GlTest, AnIconThatIsNoImageIsOneLineAndChangesNothing) {
    const unsigned char pixel[4] = {255, 0, 0, 255};
    const std::string written = captureStdout([&] {
        ofSetWindowIcon(ofImage());
        ofSetWindowIcon(nullptr, 2, 2);
        ofSetWindowIcon(pixel, 2000, 1);
        ofSetWindowIcon(pixel, 1, 0);
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofSetWindowIcon: the image is empty; the icon stays as it was\n"
              "OF_ERROR: ofSetWindowIcon: no pixels given; the icon stays as it was\n"
              "OF_ERROR: ofSetWindowIcon: 2000 x 1 is no icon size (each side 1 to 1024); the icon stays as it was\n"
              "OF_ERROR: ofSetWindowIcon: 1 x 0 is no icon size (each side 1 to 1024); the icon stays as it was\n");
}
