#include "support/GlTestWindow.h"

#include <GL/freeglut.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofScreen.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const Rgba& pixel) {
    return out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a) << ")";
}

void GlTestWindow::openWindow(int newWidth, int newHeight, int) {
    char name[] = "sparkfield-test";
    char* arguments[] = {name, nullptr};
    int count = 1;
    glutInit(&count, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(newWidth, newHeight);
    glutCreateWindow("");
    glutDisplayFunc([] {});
    ofInitDrawingState();
    width = newWidth;
    height = newHeight;
}

void GlTestWindow::resizeWindow(int newWidth, int newHeight) {
    glutReshapeWindow(newWidth, newHeight);
    for (int i = 0; i < 100 && glutGet(GLUT_WINDOW_WIDTH) != newWidth; ++i) glutMainLoopEvent();
    // The renderer resizes its buffers when a frame is presented.
    glutSwapBuffers();
    width = newWidth;
    height = newHeight;
}

GlTestWindow& GlTest::window() {
    static GlTestWindow testWindow;
    return testWindow;
}

void GlTest::SetUpTestSuite() {
    static bool open = false;
    if (open) return;
    ofSetupWindow(&window(), windowWidth, windowHeight, OF_MODE_WINDOW);
    open = true;
}

void GlTest::SetUp() {
    if (ofWindowWidth() != windowWidth || ofWindowHeight() != windowHeight)
        window().resizeWindow(windowWidth, windowHeight);
    startFrame();
}

void GlTest::startFrame() {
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
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<Rgba> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + (height - 1 - y) * width, width, topDown.begin() + y * width);
    return topDown;
}

Rgba GlTest::pixelAt(int x, int y) {
    Rgba pixel{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, ofWindowHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}
