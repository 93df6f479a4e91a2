#pragma once
// A real GLUT window with a GL context on the test display, for tests that draw and read the pixels back. The
// window opens once per test program; each test starts from a cleared back buffer set up for window-pixel drawing.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sparkfield/core/ofAppBaseWindow.h>

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
};
std::ostream& operator<<(std::ostream& out, const Rgba& pixel);

// A GLUT window that reports the size it was last given, not what the window system did with it.
class GlTestWindow : public ofAppBaseWindow {
public:
    void openWindow(int width, int height, int mode) override;
    void resizeWindow(int width, int height) override;
    // Reports a size without asking the window system for it (X refuses a height of 0, a minimised window has it).
    void reportSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }
    ofPoint windowSize() override { return ofPoint(static_cast<float>(width), static_cast<float>(height)); }

private:
    int width = 0;
    int height = 0;
};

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
    static GlTestWindow& window();
};
