#pragma once
// A plain window with a GL context, for programs that draw without the runner (the GL tests, the benches): GLUT's,
// or GLFW's where SPARKFIELD_TEST_WINDOW is "glfw" or "glfw-programmable" (a core profile when the programmable
// renderer is asked for, as the layer's GLFW window makes it). It reports the size it was last given, not what the
// window system did with it.
#include <sparkfield/core/ofAppBaseWindow.h>

struct GLFWwindow;

class GlWindow : public ofAppBaseWindow {
public:
    void openWindow(int width, int height, int mode) override;
    // Resizes the window and waits until the window system and the renderer have followed.
    void resizeWindow(int width, int height) override;
    // Reports a size without asking the window system for it (X refuses a height of 0, a minimised window has it).
    void reportSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }
    ofPoint windowSize() override { return ofPoint(static_cast<float>(width), static_cast<float>(height)); }
    // Whether the window is GLFW's (GLUT's functions then have no window to draw into).
    static bool overGlfw();

private:
    int width = 0;
    int height = 0;
    GLFWwindow* glfw = nullptr;
};
