#pragma once
// A real GLUT window with a GL context on the test display, for tests that draw and read the pixels back. The
// window opens once per test program; each test starts from a cleared back buffer set up for window-pixel drawing.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/GlWindow.h"

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
};
std::ostream& operator<<(std::ostream& out, const Rgba& pixel);

class GlTest : public ::testing::Test {
public:
    static constexpr int windowWidth = 200;
    static constexpr int windowHeight = 150;

    static void SetUpTestSuite();
    void SetUp() override;

    // Clears the back buffer to black and sets up window-pixel drawing for the current size.
    static void startFrame();
    // The back buffer, row 0 at the top.
    static std::vector<Rgba> readPixels();
    static Rgba pixelAt(int x, int y);
    static GlWindow& window();
    // Whether the tests draw with the programmable renderer (without OpenGL's fixed stages to ask of).
    static bool programmable();
    // The model-view matrix drawing goes through: OpenGL's own on OpenGL 1.1's renderer, which loads it there; the
    // layer's on the programmable one, which hands it to its shaders.
    static std::vector<float> modelView();
};

// For a test of what OpenGL 1.1's fixed stages are given (feedback, raster positions, their current colour): the
// programmable renderer gives them nothing.
#define SKIP_WITHOUT_FIXED_STAGES() \
    if (GlTest::programmable())     \
    GTEST_SKIP() << "asks OpenGL's fixed stages, which the programmable renderer does not draw through"
