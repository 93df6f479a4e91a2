#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "../core/ofKeys.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformFullScreen.h"
#include "../platform/platformKeyRepeat.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformStandardStreams.h"
#include "../platform/platformWindowWatch.h"
#include "../utils/ofLog.h"
#include "ofFrameLoop.h"
#include "ofInputDispatch.h"
#include "ofShutdown.h"
#include "ofWindowModeSwitch.h"

namespace {

// Everything the GLUT window knows between callbacks.
struct GlutWindowState {
    ofWindowModeSwitch mode;
    ofFrameLoop loop;
    int requestedWidth = 0;
    int requestedHeight = 0;
    int currentWidth = 0;
    int currentHeight = 0;
    ofInputDispatch input;
};

GlutWindowState window;

// freeglut reports the modifier keys alone as special keys, from GLUT_KEY_SHIFT_L to GLUT_KEY_SUPER_R.
constexpr int firstModifierKey = 0x70;
constexpr int lastModifierKey = 0x77;

// Shift, Ctrl, Alt and Super change other keys; pressed or released alone they are no key press, so that Shift+F
// is F and not another key before it.
bool isModifier(int specialKey) { return specialKey >= firstModifierKey && specialKey <= lastModifierKey; }

// On X11, GLUT reports each step of the wheel as a press and release of button 3 or 4 (5 or 6 sideways). A wheel
// step is no button: it must neither start nor stop the work of a held one.
bool isWheelStep(int button) { return button >= 3 && button <= 6; }

// Mouse input is dropped until the first frame has been drawn.
bool mouseInputOpen() { return window.loop.framesCompleted() > 0; }

void applyPendingModeChange() {
    switch (window.mode.takePendingChange(window.loop.framesCompleted())) {
        case ofModeChange::none:
            return;
        case ofModeChange::saveThenEnterFullScreen:
            window.mode.savePlace(glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y));
            [[fallthrough]];
        case ofModeChange::enterFullScreen:
            if (sparkfield::platformWindowManagerDoesFullScreen()) {
                glutFullScreen();
            } else {
                glutPositionWindow(0, 0);
                glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
            }
            return;
        case ofModeChange::leaveToSavedPlace:
            glutReshapeWindow(window.requestedWidth, window.requestedHeight);
            glutPositionWindow(window.mode.savedX(), window.mode.savedY());
            return;
        case ofModeChange::leaveInPlace:
            glutReshapeWindow(window.requestedWidth, window.requestedHeight);
            return;
    }
}

void idleCallback() {
    if (sparkfield::platformWatchedWindowDestroyed()) ofWindowClosed();
    window.loop.idle();
    glutPostRedisplay();
}

void displayCallback() {
    applyPendingModeChange();
    if (window.loop.drawFrame()) glutSwapBuffers();
    window.loop.frameCompleted();
}

void reshapeCallback(int width, int height) {
    window.currentWidth = width;
    window.currentHeight = height;
    window.mode.windowReported();
    window.loop.resized(width, height);
}

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(int, int) { window.mode.windowReported(); }

void keyDownCallback(unsigned char key, int, int) { window.input.keyPressed(key); }

void keyUpCallback(unsigned char key, int, int) { window.input.keyReleased(key); }

void specialDownCallback(int key, int, int) {
    if (!isModifier(key)) window.input.keyPressed(OF_KEY_SPECIAL + key);
}

void specialUpCallback(int key, int, int) {
    if (!isModifier(key)) window.input.keyReleased(OF_KEY_SPECIAL + key);
}

void mouseButtonCallback(int button, int state, int x, int y) {
    if (!mouseInputOpen() || isWheelStep(button)) return;
    if (state == GLUT_DOWN) {
        window.input.mousePressed(x, y, button);
    } else if (state == GLUT_UP) {
        window.input.mouseReleased(x, y, button);
    }
}

void mouseMotionCallback(int x, int y) {
    if (mouseInputOpen()) window.input.mouseDragged(x, y);
}

void passiveMotionCallback(int x, int y) {
    if (mouseInputOpen()) window.input.mouseMoved(x, y);
}

void closeCallback() { ofWindowClosed(); }

}  // namespace

ofAppGlutWindow::ofAppGlutWindow() { window = GlutWindowState(); }

void ofAppGlutWindow::setDisplayString(const std::string& newDisplayString) { displayString = newDisplayString; }

void ofAppGlutWindow::openWindow(int width, int height, int mode) {
    sparkfield::platformOpenClosedStandardDescriptors();
    // GLUT sees the program's name alone: the program's own arguments are not GLUT's business.
    std::string programName = sparkfield::platformProgramName();
    char* arguments[] = {programName.data(), nullptr};
    int argumentCount = 1;
    glutInit(&argumentCount, arguments);

    if (!displayString.empty()) {
        glutInitDisplayString(displayString.c_str());
    } else {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    }
    window.mode = ofWindowModeSwitch(mode);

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
        window.requestedWidth = glutGet(GLUT_WINDOW_WIDTH);
        window.requestedHeight = glutGet(GLUT_WINDOW_HEIGHT);
    }
    window.currentWidth = glutGet(GLUT_WINDOW_WIDTH);
    window.currentHeight = glutGet(GLUT_WINDOW_HEIGHT);
}

void ofAppGlutWindow::installCallbacks() {
    glutMouseFunc(mouseButtonCallback);
    glutMotionFunc(mouseMotionCallback);
    glutPassiveMotionFunc(passiveMotionCallback);
    glutIdleFunc(idleCallback);
    glutDisplayFunc(displayCallback);
    glutKeyboardFunc(keyDownCallback);
    glutKeyboardUpFunc(keyUpCallback);
    glutSpecialFunc(specialDownCallback);
    glutSpecialUpFunc(specialUpCallback);
    glutReshapeFunc(reshapeCallback);
    glutPositionFunc(positionCallback);
    sparkfield::platformReportHeldKeysAsRepeatedPresses();
    window.loop.restartClearing();
    // freeglut would otherwise end the main loop or the process itself after the close callback.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutCloseFunc(closeCallback);
    sparkfield::platformWatchCurrentWindow();
}

void ofAppGlutWindow::runLoop(ofBaseApp* app) {
    window.loop.start(app);
    glutMainLoop();
}

void ofAppGlutWindow::hideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }

void ofAppGlutWindow::showCursor() { glutSetCursor(GLUT_CURSOR_LEFT_ARROW); }

void ofAppGlutWindow::moveWindow(int x, int y) { glutPositionWindow(x, y); }

void ofAppGlutWindow::resizeWindow(int width, int height) {
    glutReshapeWindow(width, height);
    window.requestedWidth = width;
    window.requestedHeight = height;
}

int ofAppGlutWindow::frameCount() { return window.loop.framesCompleted(); }

float ofAppGlutWindow::measuredFrameRate() { return window.loop.measuredRate(); }

double ofAppGlutWindow::lastFrameSeconds() { return window.loop.lastFrameSeconds(); }

ofPoint ofAppGlutWindow::windowPosition() {
    return ofPoint(static_cast<float>(glutGet(GLUT_WINDOW_X)), static_cast<float>(glutGet(GLUT_WINDOW_Y)), 0.0f);
}

ofPoint ofAppGlutWindow::windowSize() {
    return ofPoint(static_cast<float>(window.currentWidth), static_cast<float>(window.currentHeight), 0.0f);
}

ofPoint ofAppGlutWindow::screenSize() {
    return ofPoint(static_cast<float>(glutGet(GLUT_SCREEN_WIDTH)), static_cast<float>(glutGet(GLUT_SCREEN_HEIGHT)),
                   0.0f);
}

void ofAppGlutWindow::setTargetFrameRate(float framesPerSecond) { window.loop.setTargetFrameRate(framesPerSecond); }

void ofAppGlutWindow::setTitle(const std::string& title) { glutSetWindowTitle(title.c_str()); }

int ofAppGlutWindow::windowMode() { return window.mode.mode(); }

void ofAppGlutWindow::setFullscreen(bool fullscreen) { window.mode.setFullscreen(fullscreen); }

void ofAppGlutWindow::toggleFullscreen() { window.mode.toggleFullscreen(); }

void ofAppGlutWindow::enableAutoScreenSetup() { window.loop.setAutoScreenSetup(true); }

void ofAppGlutWindow::disableAutoScreenSetup() { window.loop.setAutoScreenSetup(false); }
