#include "ofRunner.h"

#include <Poco/FunctionDelegate.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../core/ofEvents.h"
#include "../core/ofExit.h"
#include "../utils/ofElapsedTime.h"
#include "../utils/ofRandom.h"
#include "../window/ofAppGlutWindow.h"
#include "../window/ofShutdown.h"

namespace {

int framesBeforeExit = 0;

// SPARKFIELD_EXIT_AFTER_FRAMES=N (a whole number from 1): the program ends with status 0 after drawing N frames.
// Anything else asks for nothing.
int framesAskedForByTheEnvironment() {
    const char* text = std::getenv("SPARKFIELD_EXIT_AFTER_FRAMES");
    if (!text || !*text) return 0;
    char* end = nullptr;
    errno = 0;
    const long frames = std::strtol(text, &end, 10);
    if (*end || errno || frames < 1 || frames > INT_MAX) return 0;
    return static_cast<int>(frames);
}

void endAfterEnoughFrames(ofEventArgs&) {
    // Raised while the frame is drawn, before it counts as completed.
    if (ofFrameCount() + 1 >= framesBeforeExit) ofExit(0);
}

}  // namespace

void ofSetupWindow(int width, int height, int mode) { ofSetupWindow(new ofAppGlutWindow, width, height, mode); }

void ofStartApp(ofBaseApp* app) {
    ofSetRunningApp(app);
    if (app) {
        app->mouseX = 0;
        app->mouseY = 0;
    }
    std::atexit(ofShutdownHandler);
    framesBeforeExit = framesAskedForByTheEnvironment();
    if (framesBeforeExit > 0) appEvents.drawEvent += Poco::delegate(endAfterEnoughFrames);
    ofAppBaseWindow& window = ofCurrentWindow();
    window.installCallbacks();
    ofSeedRandom();
    ofResetElapsedTime();
    window.runLoop(app);
}
