#include "ofInputDispatch.h"

#include "../core/ofBaseApp.h"
#include "../core/ofCurrentWindow.h"
#include "../core/ofExit.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"

namespace {

// Stores the position in the application, if there is one, and returns it.
ofBaseApp* appAt(int x, int y) {
    ofBaseApp* app = ofRunningApp();
    if (app) {
        app->mouseX = x;
        app->mouseY = y;
    }
    return app;
}

}  // namespace

void ofInputDispatch::keyPressed(int key) {
    if (ofBaseApp* app = ofRunningApp()) app->keyPressed(key);
    ofKeyEventArgs& record = key >= OF_KEY_SPECIAL ? specialDownArgs : keyDownArgs;
    record.key = key;
    notifyEvent(appEvents.keyDownEvent, record);
    if (key == OF_KEY_ESC && ofEscapeQuitsApp()) {
        ofLogf(OF_VERBOSE, "GLUT OF app is being terminated!");
        ofExit(0);
    }
}

void ofInputDispatch::keyReleased(int key) {
    if (ofBaseApp* app = ofRunningApp()) app->keyReleased(key);
    ofKeyEventArgs& record = key >= OF_KEY_SPECIAL ? specialUpArgs : keyUpArgs;
    record.key = key;
    notifyEvent(appEvents.keyUpEvent, record);
}

void ofInputDispatch::mousePressed(int x, int y, int button) {
    if (ofBaseApp* app = appAt(x, y)) app->mousePressed(x, y, button);
    buttonArgs = {x, y, button};
    notifyEvent(appEvents.mouseDownEvent, buttonArgs);
    lastMouseButton = button;
}

void ofInputDispatch::mouseReleased(int x, int y, int button) {
    if (ofBaseApp* app = appAt(x, y)) {
        app->mouseReleasedAt(x, y, button);
        app->mouseReleased();
    }
    buttonArgs = {x, y, button};
    notifyEvent(appEvents.mouseUpEvent, buttonArgs);
    lastMouseButton = button;
}

void ofInputDispatch::mouseDragged(int x, int y) {
    if (ofBaseApp* app = appAt(x, y)) app->mouseDragged(x, y, lastMouseButton);
    dragArgs = {x, y, lastMouseButton};
    notifyEvent(appEvents.mouseDragEvent, dragArgs);
}

void ofInputDispatch::mouseMoved(int x, int y) {
    if (ofBaseApp* app = appAt(x, y)) app->mouseMoved(x, y);
    moveArgs.x = x;
    moveArgs.y = y;
    notifyEvent(appEvents.mouseMoveEvent, moveArgs);
}
