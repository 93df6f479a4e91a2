#include "runner/ofInputDispatch.h"

#include <cstdlib>

#include "app/ofBaseApp.h"
#include "runner/ofAppGlutWindow.h"
#include "runner/ofEvents.h"
#include "utils/ofLog.h"

namespace {

constexpr int escapeKey = 27;
constexpr int specialKeyFlag = 256;
constexpr int glutDown = 0;
constexpr int glutUp = 1;
// freeglut reports the modifier keys alone as special keys, from GLUT_KEY_SHIFT_L to GLUT_KEY_SUPER_R.
constexpr int firstModifierKey = 0x70;
constexpr int lastModifierKey = 0x77;

// Shift, Ctrl, Alt and Super change other keys; pressed or released alone they are no key press, so that Shift+F
// is F and not another key before it.
bool isModifier(int specialKey) { return specialKey >= firstModifierKey && specialKey <= lastModifierKey; }

// On X11, GLUT reports each step of the wheel as a press and release of button 3 or 4 (5 or 6 sideways). A wheel
// step is no button: it must neither start nor stop the work of a held one.
bool isWheelStep(int button) { return button >= 3 && button <= 6; }

int lastMouseButton = 0;

// Each source keeps its own record, filled just before each notification.
ofKeyEventArgs keyDownArgs, keyUpArgs, specialDownArgs, specialUpArgs;
ofMouseEventArgs moveArgs, dragArgs, buttonArgs;

void pressKey(int code, ofKeyEventArgs& record) {
    if (ofBaseApp* app = ofGlutWindowApp()) app->keyPressed(code);
    record.key = code;
    notifyEvent(appEvents.keyDownEvent, record);
}

void releaseKey(int code, ofKeyEventArgs& record) {
    if (ofBaseApp* app = ofGlutWindowApp()) app->keyReleased(code);
    record.key = code;
    notifyEvent(appEvents.keyUpEvent, record);
}

// Stores the position in the application, if there is one, and returns it.
ofBaseApp* appAt(int x, int y) {
    ofBaseApp* app = ofGlutWindowApp();
    if (app) {
        app->mouseX = x;
        app->mouseY = y;
    }
    return app;
}

}  // namespace

void ofResetInputDispatch() { lastMouseButton = 0; }

void sparkfield::keyDownCallback(unsigned char key, int, int) {
    const int code = key;
    pressKey(code, keyDownArgs);
    if (code == escapeKey) {
        ofLogf(OF_VERBOSE, "GLUT OF app is being terminated!");
        std::exit(0);
    }
}

void sparkfield::keyUpCallback(unsigned char key, int, int) { releaseKey(key, keyUpArgs); }

void sparkfield::specialDownCallback(int key, int, int) {
    if (!isModifier(key)) pressKey(key | specialKeyFlag, specialDownArgs);
}

void sparkfield::specialUpCallback(int key, int, int) {
    if (!isModifier(key)) releaseKey(key | specialKeyFlag, specialUpArgs);
}

void sparkfield::mouseButtonCallback(int button, int state, int x, int y) {
    if (ofGlutFramesDrawn() == 0 || isWheelStep(button)) return;
    ofBaseApp* app = appAt(x, y);
    if (state == glutDown) {
        if (app) app->mousePressed(x, y, button);
        buttonArgs = {x, y, button};
        notifyEvent(appEvents.mouseDownEvent, buttonArgs);
    } else if (state == glutUp) {
        if (app) {
            app->mouseReleasedAt(x, y, button);
            app->mouseReleased();
        }
        buttonArgs = {x, y, button};
        notifyEvent(appEvents.mouseUpEvent, buttonArgs);
    }
    lastMouseButton = button;
}

void sparkfield::mouseMotionCallback(int x, int y) {
    if (ofGlutFramesDrawn() == 0) return;
    if (ofBaseApp* app = appAt(x, y)) app->mouseDragged(x, y, lastMouseButton);
    dragArgs = {x, y, lastMouseButton};
    notifyEvent(appEvents.mouseDragEvent, dragArgs);
}

void sparkfield::passiveMotionCallback(int x, int y) {
    if (ofGlutFramesDrawn() == 0) return;
    if (ofBaseApp* app = appAt(x, y)) app->mouseMoved(x, y);
    moveArgs.x = x;
    moveArgs.y = y;
    notifyEvent(appEvents.mouseMoveEvent, moveArgs);
}
