#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformKeyboard.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformScreen.h"
#include "../platform/platformStandardStreams.h"
#include "../platform/platformSwapControl.h"
#include "../platform/platformWindowIcon.h"
#include "../platform/platformWindowWatch.h"

namespace {

// freeglut's calls for what the core asks. GLUT's callbacks carry no object: they report to the window that is
// open, and a process opens one.
class GlutToolkit : public ofWindowToolkit {
public:
    void open(int width, int height, int mode, ofWindowReports& windowReports) override;
    void installCallbacks() override;
    void poll() override;
    void swapBuffers() override { glutSwapBuffers(); }
    ofPoint place() override {
        return ofPoint(static_cast<float>(glutGet(GLUT_WINDOW_X)), static_cast<float>(glutGet(GLUT_WINDOW_Y)), 0.0f);
    }
    void moveTo(int x, int y) override { glutPositionWindow(x, y); }
    void sizeWindow(int width, int height) override { glutReshapeWindow(width, height); }
    ofPoint screenSize() override {
        // The screen's size now: GLUT's keeps the size the screen had when the program started.
        int width = glutGet(GLUT_SCREEN_WIDTH), height = glutGet(GLUT_SCREEN_HEIGHT);
        sparkfield::platformScreenSize(width, height);
        return ofPoint(static_cast<float>(width), static_cast<float>(height), 0.0f);
    }
    bool fillScreen() override;
    void leaveFullScreen(const ofPoint* to, int width, int height) override {
        glutReshapeWindow(width, height);
        if (to) glutPositionWindow(static_cast<int>(to->x), static_cast<int>(to->y));
    }
    void showCursor(bool shown) override { glutSetCursor(shown ? GLUT_CURSOR_LEFT_ARROW : GLUT_CURSOR_NONE); }
    void setTitle(const std::string& title) override { glutSetWindowTitle(title.c_str()); }
    // freeglut has no icon of its own to set.
    void setIcon(const unsigned char* rgba, int width, int height) override {
        sparkfield::platformSetCurrentWindowIcon(rgba, width, height);
    }
    void setSwapInterval(int interval) override { sparkfield::platformSetSwapInterval(interval); }

    std::string displayString;
};

ofWindowReports* reports = nullptr;

// The frame loop draws every frame itself; GLUT insists on a display callback, which has nothing left to do when
// the window is exposed: the next frame paints it.
void displayCallback() {}

void reshapeCallback(int width, int height) { reports->resized(width, height); }

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(int, int) { reports->moved(); }

// GLUT tells characters, not keys; the key that types the character pairs a release with its press.
void keyDownCallback(unsigned char character, int, int) {
    reports->keyDown(character, sparkfield::platformKeyOfCharacter(character));
}

void keyUpCallback(unsigned char character, int, int) {
    reports->keyUp(character, sparkfield::platformKeyOfCharacter(character));
}

// A special key's code is its own key.
void specialDownCallback(int key, int, int) { reports->keyDown(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }

void specialUpCallback(int key, int, int) { reports->keyUp(OF_KEY_SPECIAL + key, OF_KEY_SPECIAL + key); }

void mouseButtonCallback(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        reports->buttonDown(button, x, y);
    } else if (state == GLUT_UP) {
        reports->buttonUp(button, x, y);
    }
}

void motionCallback(int x, int y) { reports->pointerMoved(x, y); }

// A hidden window holds nothing: the releases made meanwhile never reach it.
void windowStatusCallback(int status) {
    if (status == GLUT_HIDDEN) reports->inputLost();
}

void closeCallback() { reports->closed(); }

void GlutToolkit::open(int width, int height, int mode, ofWindowReports& windowReports) {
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
        if (glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) == 0) ofWindowReports::gameModeUnavailable(width, height);
        // freeglut makes no window where the screen cannot change its mode (a virtual display cannot): the
        // program then runs in a window rather than draw into none.
        if (glutEnterGameMode() == 0) {
            ofLogf(OF_ERROR, "game mode: the screen's mode cannot be changed; the program runs in a %dx%d window",
                   width, height);
            mode = OF_MODE_WINDOW;
        }
    }
    if (mode != OF_MODE_GAME) {
        glutInitWindowSize(width, height);
        // Without a window manager to place it, a window would sit at (-1, -1), its first column and row off the
        // screen; the GLFW window opens at the screen's corner there too.
        if (!sparkfield::platformWindowManagerRuns()) glutInitWindowPosition(0, 0);
        glutCreateWindow("");
        ofInitDrawingState();
    }
    reports = &windowReports;
    const int openWidth = glutGet(GLUT_WINDOW_WIDTH), openHeight = glutGet(GLUT_WINDOW_HEIGHT);
    reports->opened(mode, openWidth, openHeight, openWidth, openHeight);
}

void GlutToolkit::installCallbacks() {
    glutMouseFunc(mouseButtonCallback);
    glutMotionFunc(motionCallback);
    glutPassiveMotionFunc(motionCallback);
    glutDisplayFunc(displayCallback);
    glutKeyboardFunc(keyDownCallback);
    glutKeyboardUpFunc(keyUpCallback);
    glutSpecialFunc(specialDownCallback);
    glutSpecialUpFunc(specialUpCallback);
    glutReshapeFunc(reshapeCallback);
    glutPositionFunc(positionCallback);
    glutWindowStatusFunc(windowStatusCallback);
    sparkfield::platformReportHeldKeysAsRepeatedPresses();
    // freeglut would otherwise end its loop or the process itself after the close callback.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutCloseFunc(closeCallback);
    sparkfield::platformWatchCurrentWindow();
}

// freeglut does not report a window another X client destroyed, nor the keyboard's focus lost: the window watch
// does.
void GlutToolkit::poll() {
    glutMainLoopEvent();
    if (sparkfield::platformWatchedWindowDestroyed()) reports->closed();
    if (sparkfield::platformWatchedWindowLostFocus()) reports->inputLost();
}

bool GlutToolkit::fillScreen() {
    if (sparkfield::platformWindowManagerDoesFullScreen()) {
        glutFullScreen();
        return true;
    }
    const ofPoint screen = screenSize();
    glutPositionWindow(0, 0);
    glutReshapeWindow(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return true;
}

}  // namespace

ofAppGlutWindow::ofAppGlutWindow() : ofAppCoreWindow(std::make_unique<GlutToolkit>()) {}

void ofAppGlutWindow::setDisplayString(const std::string& displayString) {
    static_cast<GlutToolkit&>(toolkit()).displayString = displayString;
}
