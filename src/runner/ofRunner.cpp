#include "ofRunner.h"

#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../utils/ofElapsedTime.h"
#include "../utils/ofRandom.h"
#include "../window/ofAppGlutWindow.h"

namespace {

bool started = false;

}  // namespace

void ofSetupWindow(int width, int height, int mode) { ofSetupWindow(new ofAppGlutWindow, width, height, mode); }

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
    ofSetRunningApp(app);
    if (app) {
        app->mouseX = 0;
        app->mouseY = 0;
    }
    ofStartExitPath();
    ofAppBaseWindow& window = ofCurrentWindow();
    window.installCallbacks();
    ofSeedRandom();
    ofResetElapsedTime();
    window.runLoop(app);
}
