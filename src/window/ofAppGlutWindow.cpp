#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "../core/ofExit.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformKeyboard.h"
#include "../platform/platformPointer.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformScreen.h"
#include "../platform/platformStandardStreams.h"
#include "../platform/platformWindowWatch.h"
#include "ofFrameLoop.h"
#include "ofInputDispatch.h"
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
    // The code each key's press delivered, by X key code, for its release; -1 while the key is up.
    int pressedCode[256];
    // The buttons held, bit by GLUT button number.
    unsigned heldButtons = 0;

    GlutWindowState() {
        for (int& code : pressedCode) code = -1;
    }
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
                // The screen's size now: GLUT's keeps the size the screen had when the program started.
                int width = glutGet(GLUT_SCREEN_WIDTH), height = glutGet(GLUT_SCREEN_HEIGHT);
                sparkfield::platformScreenSize(width, height);
                glutPositionWindow(0, 0);
                glutReshapeWindow(width, height);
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
    if (sparkfield::platformWatchedWindowDestroyed()) ofExit(0);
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

// GLUT reports a key's release as the character the modifiers held at that moment make of it; the release is
// delivered with the code its press delivered.
void keyDownCallback(unsigned char character, int, int) {
    if (const int key = sparkfield::platformKeyOfCharacter(character)) window.pressedCode[key] = character;
    window.input.keyPressed(character);
}

void keyUpCallback(unsigned char character, int, int) {
    int code = character;
    if (const int key = sparkfield::platformKeyOfCharacter(character)) {
        if (window.pressedCode[key] >= 0) code = window.pressedCode[key];
        window.pressedCode[key] = -1;
    }
    window.input.keyReleased(code);
}

void specialDownCallback(int key, int, int) {
    if (!isModifier(key)) window.input.keyPressed(OF_KEY_SPECIAL + key);
}

void specialUpCallback(int key, int, int) {
    if (!isModifier(key)) window.input.keyReleased(OF_KEY_SPECIAL + key);
}

constexpr unsigned buttonBit(int button) { return button >= 0 && button < 32 ? 1u << button : 0u; }

void mouseButtonCallback(int button, int state, int x, int y) {
    if (!mouseInputOpen() || isWheelStep(button)) return;
    if (state == GLUT_DOWN) {
        window.heldButtons |= buttonBit(button);
        window.input.mousePressed(x, y, button);
    } else if (state == GLUT_UP) {
        window.heldButtons &= ~buttonBit(button);
        window.input.mouseReleased(x, y, button);
    }
}

// A release made while the window was unmapped never reaches it: once the window shows again, the left, middle
// and right buttons it holds for pressed that the server reports up are released where the pointer is.
void windowStatusCallback(int status) {
    if (status == GLUT_HIDDEN || status == GLUT_FULLY_COVERED || !window.heldButtons) return;
    sparkfield::PlatformPointer pointer{};
    if (!sparkfield::platformQueryPointer(pointer)) return;
    for (int button = 0; button < 3; ++button) {
        if (!(window.heldButtons & buttonBit(button)) || (pointer.buttonsHeld & buttonBit(button))) continue;
        window.heldButtons &= ~buttonBit(button);
        window.input.mouseReleased(pointer.x, pointer.y, button);
    }
}

void mouseMotionCallback(int x, int y) {
    if (mouseInputOpen()) window.input.mouseDragged(x, y);
}

void passiveMotionCallback(int x, int y) {
    if (mouseInputOpen()) window.input.mouseMoved(x, y);
}

void closeCallback() { ofExit(0); }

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
        // Without a window manager to place it, a window would sit at (-1, -1), its first column and row off the
        // screen; the GLFW window opens at the screen's corner there too.
        if (!sparkfield::platformWindowManagerRuns()) glutInitWindowPosition(0, 0);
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
    glutWindowStatusFunc(windowStatusCallback);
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
    int width = glutGet(GLUT_SCREEN_WIDTH), height = glutGet(GLUT_SCREEN_HEIGHT);
    sparkfield::platformScreenSize(width, height);
    return ofPoint(static_cast<float>(width), static_cast<float>(height), 0.0f);
}

void ofAppGlutWindow::setTargetFrameRate(float framesPerSecond) { window.loop.setTargetFrameRate(framesPerSecond); }

void ofAppGlutWindow::setTitle(const std::string& title) { glutSetWindowTitle(title.c_str()); }

int ofAppGlutWindow::windowMode() { return window.mode.mode(); }

void ofAppGlutWindow::setFullscreen(bool fullscreen) { window.mode.setFullscreen(fullscreen); }

void ofAppGlutWindow::toggleFullscreen() { window.mode.toggleFullscreen(); }

void ofAppGlutWindow::enableAutoScreenSetup() { window.loop.setAutoScreenSetup(true); }

void ofAppGlutWindow::disableAutoScreenSetup() { window.loop.setAutoScreenSetup(false); }
