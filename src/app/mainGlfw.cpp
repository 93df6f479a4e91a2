// Sparkfield on the GLFW window: the same demo as sparkfield, in the layer's other window.
#include <sparkfield/runner/ofRunner.h>
#include <sparkfield/window/ofAppGlfwWindow.h>

#include "testApp.h"

int main() {
    ofAppGlfwWindow window;
    ofSetupWindow(&window, 1280, 720, OF_MODE_WINDOW);
    ofStartApp(new testApp);
    return 0;
}
