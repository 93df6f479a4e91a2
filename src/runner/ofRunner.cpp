#include "ofRunner.h"

#include <sparkfield/windows.h>

#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../core/ofRunnerAccess.h"
#include "../platform/platformStack.h"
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
    // The runner deletes the application at the end: one on the stack would be deleted while its function still
    // holds it, and freed twice.
    const bool onStack = app && sparkfield::platformOnThisThreadsStack(app);
    if (started) {
        ofLogf(OF_ERROR, "ofStartApp: the program runs already; this call is ignored");
        // Handed over all the same: deleted, unless it is the application that runs or one the runner cannot own.
        if (app != ofRunningApp() && !onStack) delete app;
        return;
    }
    if (onStack) {
        ofLogf(OF_FATAL_ERROR,
               "ofStartApp: the application is a local variable; the runner deletes it at the end, so create it "
               "with new");
        std::exit(1);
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
