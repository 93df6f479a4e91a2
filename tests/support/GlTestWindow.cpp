/*
 * Keeps one window open for the whole test program, resets the back buffer before each test and
 * reads pixels back with row 0 at the top. SetUpTestSuite opens the window; SetUp then restores
 * the size a test may have changed and calls startFrame. The readers take their pixels from the
 * back buffer that startFrame selects, after flushing the drawing that came before them.
 */
#include "support/GlTestWindow.h"

#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/graphics/ofTransform.h>

#include <cstdlib>
#include <ostream>
#include <string>

// The casts to int make a channel print as a number; a std::uint8_t of 65 would print as the
// letter A.
std::ostream& operator<<(std::ostream& out, const Rgba& pixel) {
    return out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a) << ")";
}

GlWindow& GlTest::window() {
    static GlWindow testWindow;
    return testWindow;
}

bool GlTest::programmable() { return ofGetRenderer() == OF_RENDERER_PROGRAMMABLE; }

// A core profile has no GL_MODELVIEW_MATRIX to query, so there the layer's matrix is copied. The
// result is a snapshot of 16 floats that later drawing does not change.
std::vector<float> GlTest::modelView() {
    if (programmable()) {
        const float* m = sparkfield::ofModelViewMatrix().m;
        return std::vector<float>(m, m + 16);
    }
    std::vector<float> matrix(16);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix.data());
    return matrix;
}

void GlTest::SetUpTestSuite() {
    // GoogleTest calls this once per suite, so the flag keeps a second suite in the same program
    // from opening the window again.
    static bool open = false;
    if (open) return;
    // The same tests run on each renderer, the one the environment's SPARKFIELD_RENDERER names, and in either
    // window (SPARKFIELD_TEST_WINDOW), whose "glfw-programmable" asks for the programmable renderer itself.
    const char* named = std::getenv("SPARKFIELD_TEST_WINDOW");
    // GlWindow::openWindow picks the context version by the renderer wanted, so this choice has to
    // come before the window is opened.
    if (named && std::string(named) == "glfw-programmable") ofSetRenderer(OF_RENDERER_PROGRAMMABLE);
    ofSetupWindow(&window(), windowWidth, windowHeight, OF_MODE_WINDOW);
    open = true;
}

void GlTest::SetUp() {
    if (ofWindowWidth() != windowWidth || ofWindowHeight() != windowHeight)
        window().resizeWindow(windowWidth, windowHeight);
    startFrame();
}

void GlTest::startFrame() {
    ofFlushDrawing();
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    glViewport(0, 0, ofWindowWidth(), ofWindowHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ofPrepareScreen();
}

std::vector<Rgba> GlTest::readPixels() {
    const int width = ofWindowWidth(), height = ofWindowHeight();
    std::vector<Rgba> bottomUp(static_cast<std::size_t>(width * height));
    ofFlushDrawing();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<Rgba> topDown(bottomUp.size());
    // OpenGL returns the bottom row first. At a height of 150, row 0 of the result comes from row
    // 149 of what was read.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + (height - 1 - y) * width, width, topDown.begin() + y * width);
    return topDown;
}

Rgba GlTest::pixelAt(int x, int y) {
    Rgba pixel{};
    ofFlushDrawing();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, ofWindowHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}
