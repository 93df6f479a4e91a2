#pragma once
// A plain GLUT window with a GL context, for programs that draw without the runner (the GL tests, the frame-cost
// bench). It reports the size it was last given, not what the window system did with it.
#include <sparkfield/core/ofAppBaseWindow.h>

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

private:
    int width = 0;
    int height = 0;
};
