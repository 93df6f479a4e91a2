// Sparkfield: opens the 1280x720 window and hands the particle demo to the runner, which keeps control until the
// process ends (Escape or closing the window).
#include <sparkfield/runner/ofRunner.h>
#include <sparkfield/window/ofAppGlutWindow.h>

#include "testApp.h"

int main() {
    ofAppGlutWindow window;
    ofSetupWindow(&window, 1280, 720, OF_MODE_WINDOW);
    ofStartApp(new testApp);
    return 0;
}
