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
};
