// Colours as programs name them: grey levels, hex numbers, hue-saturation-brightness and mixtures, and the setters
// that take them.
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofColor.h>

#include <cmath>
#include <limits>

namespace {

// Alpha is compared like the other components, each within the tolerance on its own. EXPECT_NEAR
// fails on NaN, so a colour without a number needs isnan instead.
void expectColour(const ofColor& seen, const ofColor& wanted, float tolerance = 1e-3f) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance);
    EXPECT_NEAR(seen.g, wanted.g, tolerance);
    EXPECT_NEAR(seen.b, wanted.b, tolerance);
    EXPECT_NEAR(seen.a, wanted.a, tolerance);
}

}  // namespace

TEST(Colours, ConstructorsFillInGreyAndOpaqueAlpha) {
    EXPECT_EQ(ofColor(), ofColor(0, 0, 0, 255));
    EXPECT_EQ(ofColor(100), ofColor(100, 100, 100, 255));
    // Two arguments mean grey and alpha, not red and green.
    EXPECT_EQ(ofColor(100, 50), ofColor(100, 100, 100, 50));
    EXPECT_EQ(ofColor(1, 2, 3), ofColor(1, 2, 3, 255));
    EXPECT_EQ(ofColor::orange, ofColor(255, 165, 0));
    EXPECT_NE(ofColor::red, ofColor::green);
}

TEST(Colours, HexNumbersGoBothWays) {
    struct Case {
        int hex;
        ofColor colour;
    };
    // The last case has bits above the 24 of the colour: 0x7f0000ff reads as plain blue, and
    // getHex gives back 0x0000ff, hence the mask below.
    for (const Case& c : {Case{0xff8000, ofColor(255, 128, 0)}, Case{0x000000, ofColor(0, 0, 0)},
                          Case{0x123456, ofColor(0x12, 0x34, 0x56)}, Case{0x7f0000ff, ofColor(0, 0, 255)}}) {
        EXPECT_EQ(ofColor::fromHex(c.hex), c.colour) << std::hex << c.hex;
        EXPECT_EQ(ofColor::fromHex(c.hex).getHex(), c.hex & 0xffffff) << std::hex << c.hex;
    }
    EXPECT_EQ(ofColor::fromHex(0xffffff, 10).a, 10.0f);
    // Components outside 0-255 are clamped, fractions rounded.
    EXPECT_EQ(ofColor(300, -5, 127.6f).getHex(), 0xff0080);
}

TEST(Colours, HueSaturationAndBrightnessMatchTheirColoursAndComeBack) {
    struct Case {
        float hue, saturation, brightness;
        ofColor colour;
    };
    // The last case traced: brightness 0.8 makes the largest component 0.8 * 255 = 204, saturation
    // 0.5 makes the smallest 204 * (1 - 0.5) = 102, and hue 210, halfway from cyan (180) to blue
    // (240), puts green midway at 153.
    const Case cases[] = {
        {0, 1, 1, ofColor(255, 0, 0)},       {60, 1, 1, ofColor(255, 255, 0)},
        {120, 1, 1, ofColor(0, 255, 0)},     {180, 1, 1, ofColor(0, 255, 255)},
        {240, 1, 1, ofColor(0, 0, 255)},     {300, 1, 1, ofColor(255, 0, 255)},
        {30, 1, 1, ofColor(255, 127.5f, 0)}, {210, 0.5f, 0.8f, ofColor(102, 153, 204)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        const ofColor made = ofColor::fromHsb(c.hue, c.saturation, c.brightness);
        expectColour(made, c.colour);
        EXPECT_NEAR(made.getHue(), c.hue, 1e-3f);
        EXPECT_NEAR(made.getSaturation(), c.saturation, 1e-5f);
        EXPECT_NEAR(made.getBrightness(), c.brightness, 1e-5f);
    }
    // Hues wrap, the rest is clamped, greys have no hue.
    expectColour(ofColor::fromHsb(-120, 1, 1), ofColor(0, 0, 255));
    // 720 is two full turns, so red; saturation 5 and brightness 2 count as 1. The 9 is alpha on
    // the 0-255 scale.
    expectColour(ofColor::fromHsb(720, 5, 2, 9), ofColor(255, 0, 0, 9));
    // 0.01 degrees short of red leaves blue at 255 * 0.01 / 60 = 0.0425.
    expectColour(ofColor::fromHsb(359.99f, 1, 1), ofColor(255, 0, 0.0425f), 0.01f);
    EXPECT_EQ(ofColor(90).getHue(), 0.0f);
    // The exact hue is about 360 - 0.0000024, closer to 360 than to the next smaller float, so the
    // wrap has to follow the rounding.
    EXPECT_EQ(ofColor(255, 0, 0.00001f).getHue(), 0.0f) << "a hue a hair below 360 wraps to 0, never 360";
    EXPECT_EQ(ofColor(90).getSaturation(), 0.0f);
    EXPECT_EQ(ofColor(0).getSaturation(), 0.0f);
    // A number that is none gives no colour rather than an arbitrary one.
    EXPECT_TRUE(std::isnan(ofColor::fromHsb(std::numeric_limits<float>::quiet_NaN(), 1, 1).r));
}

TEST(Colours, LerpMixesEveryComponentAlphaIncluded) {
    const ofColor from(0, 100, 200, 0), to(200, 100, 0, 255);
    EXPECT_EQ(from.lerp(to, 0), from);
    EXPECT_EQ(from.lerp(to, 1), to);
    // A quarter of the way: red 0 + 50, blue 200 - 50, and alpha 63.75 keeps its fraction.
    expectColour(from.lerp(to, 0.25f), ofColor(50, 100, 150, 63.75f));
}
