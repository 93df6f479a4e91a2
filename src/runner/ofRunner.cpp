#include "ofRunner.h"

#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../utils/ofElapsedTime.h"
#include "../utils/ofRandom.h"
#include "../window/ofAppGlutWindow.h"
#include "../window/ofShutdown.h"
#include "ofScriptedRun.h"

void ofSetupWindow(int width, int height, int mode) { ofSetupWindow(new ofAppGlutWindow, width, height, mode); }

void ofStartApp(ofBaseApp* app) {
    ofSetRunningApp(app);
    if (app) {
        app->mouseX = 0;
        app->mouseY = 0;
    }
    std::atexit(ofShutdownHandler);
    ofEndAfterFramesWhenAsked();
    ofAppBaseWindow& window = ofCurrentWindow();
    window.installCallbacks();
    ofSeedRandom();
    ofResetElapsedTime();
    window.runLoop(app);
}
