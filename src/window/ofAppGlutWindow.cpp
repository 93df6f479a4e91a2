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
#include "../platform/platformWindowIcon.h"
#include "../platform/platformWindowWatch.h"

// GLUT's callbacks carry no object: they report to the window that is open.
struct ofAppGlutWindow::Callbacks {
    static ofAppGlutWindow* open;

    // The frame loop draws every frame itself; GLUT insists on a display callback, which has nothing left to do
    // when the window is exposed: the next frame paints it.
    static void display() {}

    static void reshape(int width, int height) { open->reportResized(width, height); }

    // A window that leaves full screen on a screen of its own size reports no new size, only its move back.
    static void position(int, int) { open->reportMoved(); }

    // GLUT tells characters, not keys; the key that types the character pairs a release with its press.
    static void keyDown(unsigned char character, int, int) {
        open->reportKeyDown(character, sparkfield::platformKeyOfCharacter(character));
    }
    static void keyUp(unsigned char character, int, int) {
        open->reportKeyUp(character, sparkfield::platformKeyOfCharacter(character));
    }

    // A special key's code is its own key.
    static void specialDown(int key, int, int) { open->reportKeyDown(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }
    static void specialUp(int key, int, int) { open->reportKeyUp(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }

    static void mouseButton(int button, int state, int x, int y) {
        if (state == GLUT_DOWN) {
            open->reportButtonDown(button, x, y);
        } else if (state == GLUT_UP) {
            open->reportButtonUp(button, x, y);
        }
    }

    static void motion(int x, int y) { open->reportPointerMoved(x, y); }

    // A hidden window holds nothing: the releases made meanwhile never reach it.
    static void windowStatus(int status) {
        if (status == GLUT_HIDDEN) open->reportInputLost();
    }

    static void close() { ofExit(0); }
};

ofAppGlutWindow* ofAppGlutWindow::Callbacks::open = nullptr;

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
        if (glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) == 0) reportGameModeUnavailable(width, height);
        glutEnterGameMode();
    } else {
        glutInitWindowSize(width, height);
        // Without a window manager to place it, a window would sit at (-1, -1), its first column and row off the
        // screen; the GLFW window opens at the screen's corner there too.
        if (!sparkfield::platformWindowManagerRuns()) glutInitWindowPosition(0, 0);
        glutCreateWindow("");
        ofInitDrawingState();
    }
    Callbacks::open = this;
    const int openWidth = glutGet(GLUT_WINDOW_WIDTH), openHeight = glutGet(GLUT_WINDOW_HEIGHT);
    reportOpened(mode, openWidth, openHeight, openWidth, openHeight);
}

void ofAppGlutWindow::installCallbacks() {
    glutMouseFunc(Callbacks::mouseButton);
    glutMotionFunc(Callbacks::motion);
    glutPassiveMotionFunc(Callbacks::motion);
    glutDisplayFunc(Callbacks::display);
    glutKeyboardFunc(Callbacks::keyDown);
    glutKeyboardUpFunc(Callbacks::keyUp);
    glutSpecialFunc(Callbacks::specialDown);
    glutSpecialUpFunc(Callbacks::specialUp);
    glutReshapeFunc(Callbacks::reshape);
    glutPositionFunc(Callbacks::position);
    glutWindowStatusFunc(Callbacks::windowStatus);
    sparkfield::platformReportHeldKeysAsRepeatedPresses();
    // freeglut would otherwise end its loop or the process itself after the close callback.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutCloseFunc(Callbacks::close);
    sparkfield::platformWatchCurrentWindow();
}

// freeglut does not report a window another X client destroyed, nor the keyboard's focus lost: the window watch
// does.
void ofAppGlutWindow::pollEvents() {
    glutMainLoopEvent();
    if (sparkfield::platformWatchedWindowDestroyed()) ofExit(0);
    if (sparkfield::platformWatchedWindowLostFocus()) reportInputLost();
}

bool ofAppGlutWindow::fillScreen() {
    if (sparkfield::platformWindowManagerDoesFullScreen()) {
        glutFullScreen();
        return true;
    }
    // The screen's size now: GLUT's keeps the size the screen had when the program started.
    const ofPoint screen = screenSize();
    glutPositionWindow(0, 0);
    glutReshapeWindow(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return true;
}

void ofAppGlutWindow::leaveFullScreen(const ofPoint* place, int width, int height) {
    glutReshapeWindow(width, height);
    if (place) glutPositionWindow(static_cast<int>(place->x), static_cast<int>(place->y));
}

void ofAppGlutWindow::sizeWindow(int width, int height) { glutReshapeWindow(width, height); }

void ofAppGlutWindow::swapBuffers() { glutSwapBuffers(); }

void ofAppGlutWindow::hideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }

void ofAppGlutWindow::showCursor() { glutSetCursor(GLUT_CURSOR_LEFT_ARROW); }

void ofAppGlutWindow::moveWindow(int x, int y) { glutPositionWindow(x, y); }

ofPoint ofAppGlutWindow::windowPosition() {
    return ofPoint(static_cast<float>(glutGet(GLUT_WINDOW_X)), static_cast<float>(glutGet(GLUT_WINDOW_Y)), 0.0f);
}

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
