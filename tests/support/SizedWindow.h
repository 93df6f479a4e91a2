#pragma once
// A window that only reports a chosen size: enough for everything that reads ofWindowWidth and ofWindowHeight.
#include <sparkfield/core/ofAppBaseWindow.h>
#include <sparkfield/core/ofCurrentWindow.h>

class SizedWindow : public ofAppBaseWindow {
public:
    ofPoint windowSize() override { return ofPoint(static_cast<float>(width), static_cast<float>(height)); }
    int width = 0;
    int height = 0;
};

// Makes a process-wide SizedWindow the current window with the given size and returns it.
inline SizedWindow& useWindowOfSize(int width, int height) {
    static SizedWindow window;
    window.width = width;
    window.height = height;
    ofSetupWindow(&window, width, height, OF_MODE_WINDOW);
    return window;
}
