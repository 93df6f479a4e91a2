#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "../core/ofExit.h"
#include "../core/ofKeys.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformKeyboard.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformScreen.h"
#include "../platform/platformStandardStreams.h"
#include "../platform/platformTime.h"
#include "../platform/platformWindowIcon.h"
#include "../platform/platformWindowWatch.h"
#include "ofWindowCore.h"

namespace {

// GLUT's calls for what the core asks.
class GlutToolkit : public sparkfield::WindowToolkit {
public:
    ofPoint place() override {
        return ofPoint(static_cast<float>(glutGet(GLUT_WINDOW_X)), static_cast<float>(glutGet(GLUT_WINDOW_Y)), 0.0f);
    }
    bool fillScreen() override {
        if (sparkfield::platformWindowManagerDoesFullScreen()) {
            glutFullScreen();
            return true;
        }
        // The screen's size now: GLUT's keeps the size the screen had when the program started.
        int width = glutGet(GLUT_SCREEN_WIDTH), height = glutGet(GLUT_SCREEN_HEIGHT);
        sparkfield::platformScreenSize(width, height);
        glutPositionWindow(0, 0);
        glutReshapeWindow(width, height);
        return true;
    }
    void leaveFullScreen(const ofPoint* place, int width, int height) override {
        glutReshapeWindow(width, height);
        if (place) glutPositionWindow(static_cast<int>(place->x), static_cast<int>(place->y));
    }
    void resize(int width, int height) override { glutReshapeWindow(width, height); }
    void swapBuffers() override { glutSwapBuffers(); }
};

GlutToolkit toolkit;

// GLUT's callbacks carry no object: they report to the core of the window that is open.
sparkfield::WindowCore* openCore = nullptr;

// GLUT runs the two halves of a step in its own loop: the update in the idle callback, after waiting until it is
// due, and the frame in the display callback it asks for.
void idleCallback() {
    sparkfield::platformSleepMillis(openCore->loop.millisUntilDue());
    openCore->update();
    glutPostRedisplay();
}

void displayCallback() { openCore->frame(); }

void reshapeCallback(int width, int height) { openCore->resized(width, height); }

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(int, int) { openCore->moved(); }

// GLUT tells characters, not keys; the key that types the character pairs a release with its press.
void keyDownCallback(unsigned char character, int, int) {
    openCore->input.keyDown(character, sparkfield::platformKeyOfCharacter(character));
}

void keyUpCallback(unsigned char character, int, int) {
    openCore->input.keyUp(character, sparkfield::platformKeyOfCharacter(character));
}

// A special key's code is its own key.
void specialDownCallback(int key, int, int) { openCore->input.keyDown(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }

void specialUpCallback(int key, int, int) { openCore->input.keyUp(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }

void mouseButtonCallback(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        openCore->input.buttonDown(button, x, y);
    } else if (state == GLUT_UP) {
        openCore->input.buttonUp(button, x, y);
    }
}

void motionCallback(int x, int y) { openCore->input.pointerMoved(x, y); }

// A hidden window holds nothing: the releases made meanwhile never reach it.
void windowStatusCallback(int status) {
    if (status == GLUT_HIDDEN) openCore->input.letGo();
}

void closeCallback() { ofExit(0); }

}  // namespace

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

    if (mode == OF_MODE_GAME) {
        char gameModeString[64];
        std::snprintf(gameModeString, sizeof gameModeString, "%dx%d:%d@%d", width, height, 32, 60);
        glutGameModeString(gameModeString);
        if (glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) == 0) Core::gameModeUnavailable(width, height);
        glutEnterGameMode();
    } else {
        glutInitWindowSize(width, height);
        // Without a window manager to place it, a window would sit at (-1, -1), its first column and row off the
        // screen; the GLFW window opens at the screen's corner there too.
        if (!sparkfield::platformWindowManagerRuns()) glutInitWindowPosition(0, 0);
        glutCreateWindow("");
        ofInitDrawingState();
    }
    openCore = &core();
    openCore->opened(toolkit, mode, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

void ofAppGlutWindow::installCallbacks() {
    glutMouseFunc(mouseButtonCallback);
    glutMotionFunc(motionCallback);
    glutPassiveMotionFunc(motionCallback);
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
    core().loop.restartClearing();
    // freeglut would otherwise end the main loop or the process itself after the close callback.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutCloseFunc(closeCallback);
    sparkfield::platformWatchCurrentWindow();
}

void ofAppGlutWindow::runLoop(ofBaseApp* app) {
    beginFrames(app);
    glutMainLoop();
}

void ofAppGlutWindow::pollEvents() { glutMainLoopEvent(); }

void ofAppGlutWindow::hideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }

void ofAppGlutWindow::showCursor() { glutSetCursor(GLUT_CURSOR_LEFT_ARROW); }

void ofAppGlutWindow::moveWindow(int x, int y) { glutPositionWindow(x, y); }

ofPoint ofAppGlutWindow::windowPosition() { return toolkit.place(); }

ofPoint ofAppGlutWindow::screenSize() {
    int width = glutGet(GLUT_SCREEN_WIDTH), height = glutGet(GLUT_SCREEN_HEIGHT);
    sparkfield::platformScreenSize(width, height);
    return ofPoint(static_cast<float>(width), static_cast<float>(height), 0.0f);
}

void ofAppGlutWindow::setTitle(const std::string& title) { glutSetWindowTitle(title.c_str()); }

// freeglut has no icon of its own to set.
void ofAppGlutWindow::setIcon(const unsigned char* rgba, int width, int height) {
    sparkfield::platformSetCurrentWindowIcon(rgba, width, height);
}
