#include "ofRunner.h"

#include <sparkfield/windows.h>

#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../core/ofRunnerAccess.h"
#include "../utils/ofElapsedTime.h"
#include "../utils/ofRandom.h"
#if SPARKFIELD_GLUT_WINDOW
#include "../window/ofAppGlutWindow.h"
using DefaultWindow = ofAppGlutWindow;
#else
#include "../window/ofAppGlfwWindow.h"
using DefaultWindow = ofAppGlfwWindow;
#endif

namespace {

bool started = false;

}  // namespace

void ofSetupWindow(int width, int height, int mode) { ofSetupWindow(new DefaultWindow, width, height, mode); }

void ofStartApp(ofBaseApp* app) {
    if (started) {
        ofLogf(OF_ERROR, "ofStartApp: the program runs already; this call is ignored");
        // Handed over all the same: deleted, unless it is the application that runs.
        if (app != ofRunningApp()) delete app;
        return;
    }
    if (!ofHasWindow()) {
        ofLogf(OF_FATAL_ERROR, "ofStartApp: there is no window to run in; call ofSetupWindow first");
        delete app;
        std::exit(1);
    }
    started = true;
    sparkfield::ofSetRunningApp(app);
    if (app) {
        app->mouseX = 0;
        app->mouseY = 0;
    }
    sparkfield::ofStartExitPath();
    ofAppBaseWindow& window = sparkfield::ofCurrentWindow();
    window.installCallbacks();
    ofSeedRandom();
    ofResetElapsedTime();
    window.runLoop(app);
}
