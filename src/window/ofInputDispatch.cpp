#include "ofInputDispatch.h"

#include "../core/ofBaseApp.h"
#include "../core/ofExit.h"
#include "../core/ofInputTaker.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"

namespace sparkfield {

namespace {

bool knownKey(int key) { return key > 0 && key < 512; }

ofInputTaker* taker = nullptr;

}  // namespace

ofBaseApp* ofInputDispatch::appAt(int x, int y) {
    if (app) {
        app->mouseX = x;
        app->mouseY = y;
    }
    return app;
}

// Shift, Ctrl, Alt and Super change other keys; pressed or released alone they are no key press, so that Shift+F
// is F and not another key before it.
bool ofInputDispatch::isModifier(int code) { return code >= OF_KEY_SHIFT && code <= OF_KEY_RIGHT_SUPER; }

void ofInputDispatch::keyDown(int code, int key) {
    if (knownKey(key)) pressedCode[key] = code;
    if (isModifier(code)) return;
    if (taker && taker->keyDown(code)) {
        // Taken: its release is not the application's either.
        if (knownKey(key)) pressedCode[key] = letGoneKey;
        return;
    }
    if (app) app->keyPressed(code);
    ofKeyEventArgs& record = code >= OF_KEY_SPECIAL ? specialDownArgs : keyDownArgs;
    record.key = code;
    notifyEvent(appEvents.keyDownEvent, record);
    if (code == OF_KEY_ESC && ofEscapeQuitsApp()) {
        ofLogf(OF_VERBOSE, "GLUT OF app is being terminated!");
        ofExit(0);
    }
}

void ofInputDispatch::keyUp(int code, int key) {
    bool delivered = true;
    if (knownKey(key)) {
        const int pressed = pressedCode[key];
        pressedCode[key] = -1;
        delivered = pressed != letGoneKey;
        if (pressed >= 0) code = pressed;
    }
    if (isModifier(code)) return;
    // A release the window could not name and whose press was never delivered.
    if (code < 0) return;
    if (taker) taker->keyUp(code);
    if (!delivered) return;
    if (app) app->keyReleased(code);
    ofKeyEventArgs& record = code >= OF_KEY_SPECIAL ? specialUpArgs : keyUpArgs;
    record.key = code;
    notifyEvent(appEvents.keyUpEvent, record);
}

void ofInputDispatch::buttonDown(int button, int x, int y) {
    if (!mouseOpen) return;
    if (isWheelStep(button)) {
        // X's wheel buttons, as GLFW reads them: up, down, then right and left.
        static constexpr float across[] = {0.0f, 0.0f, 1.0f, -1.0f}, down[] = {1.0f, -1.0f, 0.0f, 0.0f};
        return scrolled(x, y, across[button - 3], down[button - 3]);
    }
    if (taker && taker->buttonDown(button, x, y)) {
        // Taken: its release is not the application's either.
        letGoneButtons |= bitOf(button);
        return;
    }
    heldButtons |= bitOf(button);
    letGoneButtons &= ~bitOf(button);
    pressed(x, y, button);
}

void ofInputDispatch::buttonUp(int button, int x, int y) {
    if (!mouseOpen || isWheelStep(button)) return;
    if (taker) taker->buttonUp(button, x, y);
    if (letGoneButtons & bitOf(button)) {
        letGoneButtons &= ~bitOf(button);
        return;
    }
    heldButtons &= ~bitOf(button);
    released(x, y, button);
}

void ofInputDispatch::scrolled(int x, int y, float dx, float dy) {
    if (!mouseOpen) return;
    if (taker && taker->scrolled(dx, dy)) return;
    if (appAt(x, y)) app->mouseScrolled(dx, dy);
    scrollArgs = {x, y, dx, dy};
    notifyEvent(appEvents.mouseScrollEvent, scrollArgs);
}

// The real releases may still come (where the toolkit hears of them after all); they were delivered here already.
void ofInputDispatch::letGo() {
    for (int key = 0; key < static_cast<int>(pressedCode.size()); ++key) {
        if (pressedCode[key] < 0) continue;
        keyUp(-1, key);
        pressedCode[key] = letGoneKey;
    }
    for (int button = 0; button < 32; ++button) {
        if (!(heldButtons & bitOf(button))) continue;
        buttonUp(button, pointerX, pointerY);
        letGoneButtons |= bitOf(button);
    }
}

// The modifiers stand for the key on either side, whose codes follow each other.
bool ofInputDispatch::keyIsDown(int code) const {
    // Codes below 0 mark keys that are up; no key has a code of 512 or more.
    if (code < 0 || code >= static_cast<int>(pressedCode.size())) return false;
    const bool eitherSide =
        code == OF_KEY_SHIFT || code == OF_KEY_CONTROL || code == OF_KEY_ALT || code == OF_KEY_SUPER;
    for (const int pressed : pressedCode)
        if (pressed == code || (eitherSide && pressed == code + 1)) return true;
    return false;
}

void ofInputDispatch::pointerMoved(int x, int y) {
    if (!mouseOpen) return;
    pointerX = x;
    pointerY = y;
    if (taker && taker->pointerMoved(x, y) && !heldButtons) return;
    appAt(x, y);
    if (heldButtons) {
        if (app) app->mouseDragged(x, y, lastMouseButton);
        dragArgs = {x, y, lastMouseButton};
        notifyEvent(appEvents.mouseDragEvent, dragArgs);
    } else {
        if (app) app->mouseMoved(x, y);
        moveArgs.x = x;
        moveArgs.y = y;
        notifyEvent(appEvents.mouseMoveEvent, moveArgs);
    }
}

void ofInputDispatch::pressed(int x, int y, int button) {
    pointerX = x;
    pointerY = y;
    if (appAt(x, y)) app->mousePressed(x, y, button);
    buttonArgs = {x, y, button};
    notifyEvent(appEvents.mouseDownEvent, buttonArgs);
    lastMouseButton = button;
}

void ofInputDispatch::released(int x, int y, int button) {
    if (appAt(x, y)) {
        app->mouseReleasedAt(x, y, button);
        app->mouseReleased();
    }
    buttonArgs = {x, y, button};
    notifyEvent(appEvents.mouseUpEvent, buttonArgs);
    lastMouseButton = button;
}

}  // namespace sparkfield

void ofSetInputTaker(ofInputTaker* newTaker) { sparkfield::taker = newTaker; }

ofInputTaker* ofGetInputTaker() { return sparkfield::taker; }
