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

namespace {

// Everything the GLUT window knows between callbacks.
struct GlutWindowState {
    int activeMode = OF_MODE_WINDOW;
    bool modeChangePending = true;
    ofFrameLoop loop;
    int requestedWidth = 0;
    int requestedHeight = 0;
    int savedWindowX = -1;
    int savedWindowY = -1;
    bool fullScreenApplied = false;
    bool savedPlaceInUse = false;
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
    if (window.activeMode == OF_MODE_GAME || !window.modeChangePending) return;
    if (window.activeMode == OF_MODE_FULLSCREEN) {
        // With F pressed quickly the window may still stand where full screen put it; its real place is the one
        // saved before.
        if (!window.savedPlaceInUse) {
            window.savedWindowX = glutGet(GLUT_WINDOW_X);
            window.savedWindowY = glutGet(GLUT_WINDOW_Y);
            window.savedPlaceInUse = true;
        }
        if (sparkfield::platformWindowManagerDoesFullScreen()) {
            glutFullScreen();
        } else {
            glutPositionWindow(0, 0);
            glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        }
        window.fullScreenApplied = true;
    } else {
        glutReshapeWindow(window.requestedWidth, window.requestedHeight);
        // F pressed twice between two frames never reached full screen: the window is still where it was, and
        // no place was saved to go back to.
        if (window.fullScreenApplied && window.loop.framesCompleted() > 0)
            glutPositionWindow(window.savedWindowX, window.savedWindowY);
        window.fullScreenApplied = false;
    }
    window.modeChangePending = false;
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
    // The saved place stays in use from entering full screen until the window reports its size as a window again;
    // the move back to that place was asked for together with the resize, so it has been made by then.
    if (!window.fullScreenApplied) window.savedPlaceInUse = false;
    window.loop.resized(width, height);
}

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(int, int) {
    if (!window.fullScreenApplied) window.savedPlaceInUse = false;
}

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
    window.activeMode = mode;
    window.modeChangePending = true;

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

int ofAppGlutWindow::windowMode() { return window.activeMode; }

void ofAppGlutWindow::setFullscreen(bool fullscreen) {
    if (window.activeMode == OF_MODE_GAME) return;
    const int wanted = fullscreen ? OF_MODE_FULLSCREEN : OF_MODE_WINDOW;
    if (wanted == window.activeMode) return;
    window.activeMode = wanted;
    window.modeChangePending = true;
}

void ofAppGlutWindow::toggleFullscreen() {
    if (window.activeMode == OF_MODE_GAME) return;
    setFullscreen(window.activeMode == OF_MODE_WINDOW);
}

void ofAppGlutWindow::enableAutoScreenSetup() { window.loop.setAutoScreenSetup(true); }

void ofAppGlutWindow::disableAutoScreenSetup() { window.loop.setAutoScreenSetup(false); }
