#include "runner/ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "app/ofBaseApp.h"
#include "graphics/ofScreen.h"
#include "platform/platformFullScreen.h"
#include "platform/platformKeyRepeat.h"
#include "platform/platformStandardStreams.h"
#include "platform/platformTime.h"
#include "platform/platformWindowWatch.h"
#include "runner/ofEvents.h"
#include "runner/ofFrameRateMeter.h"
#include "runner/ofInputDispatch.h"
#include "runner/ofRunner.h"
#include "runner/ofShutdown.h"
#include "utils/ofElapsedTime.h"
#include "utils/ofLog.h"

namespace {

int activeMode = OF_MODE_WINDOW;
bool modeChangePending = true;
bool autoScreenSetup = true;
bool frameRateCapped = false;
int millisPerFrame = 0;
std::uint32_t prevIdleMillis = 0;
ofFrameRateMeter frameMeter;
int framesSinceResize = 0;
int requestedWidth = 0;
int requestedHeight = 0;
int savedWindowX = -1;
int savedWindowY = -1;
bool fullScreenApplied = false;
bool savedPlaceInUse = false;
int currentWidth = 0;
int currentHeight = 0;
ofBaseApp* windowApp = nullptr;

void clearToBackground() {
    const ofFloatColor& background = ofBackgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void applyPendingModeChange() {
    if (activeMode == OF_MODE_GAME || !modeChangePending) return;
    if (activeMode == OF_MODE_FULLSCREEN) {
        // With F pressed quickly the window may still stand where full screen put it; its real place is the one
        // saved before.
        if (!savedPlaceInUse) {
            savedWindowX = glutGet(GLUT_WINDOW_X);
            savedWindowY = glutGet(GLUT_WINDOW_Y);
            savedPlaceInUse = true;
        }
        if (sparkfield::platformWindowManagerDoesFullScreen()) {
            glutFullScreen();
        } else {
            glutPositionWindow(0, 0);
            glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        }
        fullScreenApplied = true;
    } else {
        glutReshapeWindow(requestedWidth, requestedHeight);
        // F pressed twice between two frames never reached full screen: the window is still where it was, and
        // no place was saved to go back to.
        if (fullScreenApplied && frameMeter.framesCompleted() > 0) glutPositionWindow(savedWindowX, savedWindowY);
        fullScreenApplied = false;
    }
    modeChangePending = false;
}

void idleCallback() {
    if (sparkfield::platformWatchedWindowDestroyed()) ofWindowClosed();
    if (frameMeter.framesCompleted() != 0 && frameRateCapped) {
        // Taken modulo 2^32, so that the clock's wrap after weeks of running is a step like any other.
        const int elapsed = ofMillisBetween(prevIdleMillis, static_cast<std::uint32_t>(ofElapsedMillis()));
        if (elapsed <= millisPerFrame) sparkfield::platformSleepMillis(millisPerFrame - elapsed);
    }
    prevIdleMillis = static_cast<std::uint32_t>(ofElapsedMillis());
    if (windowApp) windowApp->update();
    static ofEventArgs updateArgs;
    notifyEvent(appEvents.updateEvent, updateArgs);
    glutPostRedisplay();
}

void displayCallback() {
    applyPendingModeChange();

    const int height = ofWindowHeight();
    glViewport(0, 0, ofWindowWidth(), height < 1 ? 1 : height);

    const bool autoClear = ofBackgroundAutoClear();
    // Back to the back buffer as soon as auto-clear is on again, or the window would freeze on an old frame.
    glDrawBuffer(autoClear ? GL_BACK : GL_FRONT);
    const int framesDrawn = frameMeter.framesCompleted();
    if (autoClear || framesDrawn < 3) clearToBackground();
    if (autoScreenSetup) ofPrepareScreen();

    if (windowApp) windowApp->draw();
    static ofEventArgs drawArgs;
    notifyEvent(appEvents.drawEvent, drawArgs);

    // With auto-clear off the frames accumulate in the front buffer; the first frames after a start or a resize
    // are cleared again, since the window system may show stale contents there.
    if (autoClear) {
        glutSwapBuffers();
    } else if (framesSinceResize < 3) {
        clearToBackground();
    } else if (framesDrawn < 3) {
        glutSwapBuffers();
    } else {
        glFlush();
    }
    ++framesSinceResize;
    frameMeter.frameCompleted(static_cast<std::uint32_t>(ofElapsedMillis()));
}

void reshapeCallback(int width, int height) {
    currentWidth = width;
    currentHeight = height;
    // The saved place stays in use from entering full screen until the window reports its size as a window again;
    // the move back to that place was asked for together with the resize, so it has been made by then.
    if (!fullScreenApplied) savedPlaceInUse = false;
    if (windowApp) windowApp->windowResized(width, height);
    static ofResizeEventArgs resizeArgs;
    resizeArgs.width = width;
    resizeArgs.height = height;
    notifyEvent(appEvents.resizeEvent, resizeArgs);
    framesSinceResize = 0;
}

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(int, int) {
    if (!fullScreenApplied) savedPlaceInUse = false;
}

}  // namespace

ofBaseApp* ofGlutWindowApp() { return windowApp; }

int ofGlutFramesDrawn() { return frameMeter.framesCompleted(); }

ofAppGlutWindow::ofAppGlutWindow() {
    activeMode = OF_MODE_WINDOW;
    modeChangePending = true;
    autoScreenSetup = true;
    frameRateCapped = false;
    millisPerFrame = 0;
    prevIdleMillis = 0;
    frameMeter = ofFrameRateMeter();
    framesSinceResize = 0;
    requestedWidth = 0;
    requestedHeight = 0;
    savedWindowX = -1;
    savedWindowY = -1;
    fullScreenApplied = false;
    savedPlaceInUse = false;
    ofResetInputDispatch();
}

void ofAppGlutWindow::setDisplayString(const std::string& newDisplayString) { displayString = newDisplayString; }

void ofAppGlutWindow::openWindow(int width, int height, int mode) {
    sparkfield::platformOpenClosedStandardDescriptors();
    // GLUT sees a fixed command line: the program's own arguments are not GLUT's business.
    char programName[] = "sparkfield";
    char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    glutInit(&argumentCount, arguments);

    if (!displayString.empty()) {
        glutInitDisplayString(displayString.c_str());
    } else {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    }
    activeMode = mode;
    modeChangePending = true;

    if (mode == OF_MODE_GAME) {
        char gameModeString[64];
        std::snprintf(gameModeString, sizeof gameModeString, "%dx%d:%d@%d", width, height, 32, 60);
        glutGameModeString(gameModeString);
        if (glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) == 0)
            ofLogf(OF_ERROR, "game mode error: selected format (%s) not available \n", gameModeString);
        glutEnterGameMode();
    } else {
        glutInitWindowSize(width, height);
        glutCreateWindow("");
        ofInitDrawingState();
        requestedWidth = glutGet(GLUT_WINDOW_WIDTH);
        requestedHeight = glutGet(GLUT_WINDOW_HEIGHT);
    }
    currentWidth = glutGet(GLUT_WINDOW_WIDTH);
    currentHeight = glutGet(GLUT_WINDOW_HEIGHT);
}

void ofAppGlutWindow::installCallbacks() {
    glutMouseFunc(sparkfield::mouseButtonCallback);
    glutMotionFunc(sparkfield::mouseMotionCallback);
    glutPassiveMotionFunc(sparkfield::passiveMotionCallback);
    glutIdleFunc(idleCallback);
    glutDisplayFunc(displayCallback);
    glutKeyboardFunc(sparkfield::keyDownCallback);
    glutKeyboardUpFunc(sparkfield::keyUpCallback);
    glutSpecialFunc(sparkfield::specialDownCallback);
    glutSpecialUpFunc(sparkfield::specialUpCallback);
    glutReshapeFunc(reshapeCallback);
    glutPositionFunc(positionCallback);
    sparkfield::platformReportHeldKeysAsRepeatedPresses();
    framesSinceResize = 0;
    ofInstallCloseHook();
}

void ofAppGlutWindow::runLoop(ofBaseApp* app) {
    windowApp = app;
    if (app) {
        app->setup();
        app->update();
    }
    static ofEventArgs startArgs;
    notifyEvent(appEvents.setupEvent, startArgs);
    notifyEvent(appEvents.updateEvent, startArgs);
    glutMainLoop();
}

void ofAppGlutWindow::hideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }

void ofAppGlutWindow::showCursor() { glutSetCursor(GLUT_CURSOR_LEFT_ARROW); }

void ofAppGlutWindow::moveWindow(int x, int y) { glutPositionWindow(x, y); }

void ofAppGlutWindow::resizeWindow(int width, int height) {
    glutReshapeWindow(width, height);
    requestedWidth = width;
    requestedHeight = height;
}

int ofAppGlutWindow::frameCount() { return frameMeter.framesCompleted(); }

float ofAppGlutWindow::measuredFrameRate() { return frameMeter.rate(); }

double ofAppGlutWindow::lastFrameSeconds() { return frameMeter.lastFrameSeconds(); }

ofPoint ofAppGlutWindow::windowPosition() {
    return ofPoint(static_cast<float>(glutGet(GLUT_WINDOW_X)), static_cast<float>(glutGet(GLUT_WINDOW_Y)), 0.0f);
}

ofPoint ofAppGlutWindow::windowSize() {
    return ofPoint(static_cast<float>(currentWidth), static_cast<float>(currentHeight), 0.0f);
}

ofPoint ofAppGlutWindow::screenSize() {
    return ofPoint(static_cast<float>(glutGet(GLUT_SCREEN_WIDTH)), static_cast<float>(glutGet(GLUT_SCREEN_HEIGHT)),
                   0.0f);
}

void ofAppGlutWindow::setTargetFrameRate(float framesPerSecond) {
    if (framesPerSecond == 0.0f) {
        frameRateCapped = false;
        return;
    }
    frameRateCapped = true;
    millisPerFrame = static_cast<int>((1.0f / framesPerSecond) * 1000.0f);
    frameMeter.startFrom(framesPerSecond);
}

void ofAppGlutWindow::setTitle(const std::string& title) { glutSetWindowTitle(title.c_str()); }

int ofAppGlutWindow::windowMode() { return activeMode; }

void ofAppGlutWindow::setFullscreen(bool fullscreen) {
    if (activeMode == OF_MODE_GAME) return;
    const int wanted = fullscreen ? OF_MODE_FULLSCREEN : OF_MODE_WINDOW;
    if (wanted == activeMode) return;
    activeMode = wanted;
    modeChangePending = true;
}

void ofAppGlutWindow::toggleFullscreen() {
    if (activeMode == OF_MODE_GAME) return;
    setFullscreen(activeMode == OF_MODE_WINDOW);
}

void ofAppGlutWindow::enableAutoScreenSetup() { autoScreenSetup = true; }

void ofAppGlutWindow::disableAutoScreenSetup() { autoScreenSetup = false; }
