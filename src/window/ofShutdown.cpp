#include "ofShutdown.h"

#include <cstdlib>

#include "../core/ofBaseApp.h"
#include "../core/ofCurrentWindow.h"
#include "../core/ofEvents.h"

namespace {

// Set once exit processing has begun: the window system's own exit handler destroys the window afterwards, which
// reports a close again, and exit must not be called a second time.
bool processEnding = false;

}  // namespace

void ofShutdownHandler() {
    processEnding = true;
    ofBaseApp* app = ofRunningApp();
    if (app) app->exit();
    static ofEventArgs exitArgs;
    notifyEvent(appEvents.exitEvent, exitArgs);
    delete app;
}

void ofWindowClosed() {
    if (processEnding) return;
    processEnding = true;
    std::exit(0);
}
