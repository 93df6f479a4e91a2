#include "runner/ofShutdown.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/ofBaseApp.h"
#include "platform/platformWindowWatch.h"
#include "runner/ofEvents.h"
#include "runner/ofRunner.h"

namespace {

// Set once exit processing has begun: freeglut's own exit handler destroys the window afterwards, which reports
// a close again, and exit must not be called a second time.
bool processEnding = false;

void closeCallback() { ofWindowClosed(); }

}  // namespace

void ofShutdownHandler() {
    processEnding = true;
    ofBaseApp* app = ofRunningApp();
    if (app) app->exit();
    static ofEventArgs exitArgs;
    notifyEvent(appEvents.exitEvent, exitArgs);
    delete app;
}

void ofInstallCloseHook() {
    // freeglut would otherwise end the main loop or the process itself after the close callback.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutCloseFunc(closeCallback);
    sparkfield::platformWatchCurrentWindow();
}

void ofWindowClosed() {
    if (processEnding) return;
    processEnding = true;
    std::exit(0);
}
