#include "ofAppGlfwWindow.h"

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

#include "../core/ofExit.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformDisplaySync.h"
#include "../platform/platformGlfwX11.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformStandardStreams.h"
#include "../platform/platformWindowWatch.h"
#include "../platform/platformXErrors.h"
#include "ofContentScale.h"
#include "ofFrameLoop.h"
#include "ofInputDispatch.h"
#include "ofWindowModeSwitch.h"

struct ofAppGlfwWindow::State {
    GLFWwindow* window = nullptr;
    ofWindowModeSwitch mode;
    ofFrameLoop loop;
    int requestedWidth = 0;
    int requestedHeight = 0;
    // Window coordinates (GLFW's for the pointer) and framebuffer pixels (the layer's) of the same window.
    int windowWidth = 0;
    int windowHeight = 0;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    ofInputDispatch input;
    // The code each key's press delivered, for its release; -1 while the key is up.
    int pressedCode[GLFW_KEY_LAST + 1];
    // The key whose press waits for GLFW's character callback to say which character it is.
    int keyAwaitingCharacter = GLFW_KEY_UNKNOWN;
    unsigned heldButtons = 0;

    State() {
        for (int& code : pressedCode) code = -1;
    }
};

namespace {

using State = ofAppGlfwWindow::State;

State& stateOf(GLFWwindow* window) { return *static_cast<State*>(glfwGetWindowUserPointer(window)); }

// GLFW's own messages, signed with the program's name as freeglut signs its own.
void reportGlfwError(int, const char* description) {
    std::fprintf(stderr, "glfw (%s): %s\n", sparkfield::platformProgramName().c_str(), description);
}

// The keys GLUT reports as special keys, by their GLUT code plus 256.
int specialKeyCode(int key) {
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return OF_KEY_F1 + (key - GLFW_KEY_F1);
    switch (key) {
        case GLFW_KEY_LEFT:
            return OF_KEY_LEFT;
        case GLFW_KEY_UP:
            return OF_KEY_UP;
        case GLFW_KEY_RIGHT:
            return OF_KEY_RIGHT;
        case GLFW_KEY_DOWN:
            return OF_KEY_DOWN;
        case GLFW_KEY_PAGE_UP:
            return OF_KEY_PAGE_UP;
        case GLFW_KEY_PAGE_DOWN:
            return OF_KEY_PAGE_DOWN;
        case GLFW_KEY_HOME:
            return OF_KEY_HOME;
        case GLFW_KEY_END:
            return OF_KEY_END;
        case GLFW_KEY_INSERT:
            return OF_KEY_INSERT;
        default:
            return -1;
    }
}

// The keys that have a character byte but no character callback.
int controlKeyCode(int key) {
    switch (key) {
        case GLFW_KEY_ESCAPE:
            return OF_KEY_ESC;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return OF_KEY_RETURN;
        case GLFW_KEY_BACKSPACE:
            return OF_KEY_BACKSPACE;
        case GLFW_KEY_TAB:
            return OF_KEY_TAB;
        case GLFW_KEY_DELETE:
            return OF_KEY_DEL;
        default:
            return -1;
    }
}

// With Ctrl or Alt held GLFW sends no character: Ctrl+letter is its control character, as X gives it to GLUT,
// and Alt+key the key's own character.
int characterWithoutCallback(int key, int scancode, int mods) {
    if ((mods & GLFW_MOD_CONTROL) && key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return key - GLFW_KEY_A + 1;
    if (!(mods & GLFW_MOD_ALT)) return -1;
    const char* name = glfwGetKeyName(key, scancode);
    if (!name || !name[0] || name[1]) return -1;
    const unsigned char character = static_cast<unsigned char>(name[0]);
    return (mods & GLFW_MOD_SHIFT) && character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

void press(State& state, int key, int code) {
    state.pressedCode[key] = code;
    state.input.keyPressed(code);
}

void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods) {
    State& state = stateOf(window);
    if (key < 0 || key > GLFW_KEY_LAST) return;
    if (action == GLFW_RELEASE) {
        if (state.pressedCode[key] >= 0) state.input.keyReleased(state.pressedCode[key]);
        state.pressedCode[key] = -1;
        return;
    }
    if (const int special = specialKeyCode(key); special >= 0) return press(state, key, special);
    if (const int control = controlKeyCode(key); control >= 0) return press(state, key, control);
    if (const int character = characterWithoutCallback(key, scancode, mods); character >= 0)
        return press(state, key, character);
    // A printable key: its character follows in the character callback. Modifier keys alone never get one.
    state.keyAwaitingCharacter = key;
}

void characterCallback(GLFWwindow* window, unsigned int codepoint) {
    State& state = stateOf(window);
    const int key = state.keyAwaitingCharacter;
    state.keyAwaitingCharacter = GLFW_KEY_UNKNOWN;
    // A key code is one byte: a character beyond Latin-1 has none.
    if (codepoint > 255) return;
    // GLFW passes on a second press of a key within the same server millisecond as a character alone; its release
    // is the one the first press recorded.
    const int code = static_cast<int>(codepoint);
    if (key != GLFW_KEY_UNKNOWN) state.pressedCode[key] = code;
    state.input.keyPressed(code);
}

// The pointer in framebuffer pixels.
void pointerPosition(const State& state, double x, double y, int& pixelX, int& pixelY) {
    pixelX = ofWindowToFramebuffer(x, state.windowWidth, state.framebufferWidth);
    pixelY = ofWindowToFramebuffer(y, state.windowHeight, state.framebufferHeight);
}

// GLUT's numbering: left 0, middle 1, right 2. Other buttons are none of these.
int glutButton(int button) {
    switch (button) {
        case GLFW_MOUSE_BUTTON_LEFT:
            return 0;
        case GLFW_MOUSE_BUTTON_MIDDLE:
            return 1;
        case GLFW_MOUSE_BUTTON_RIGHT:
            return 2;
        default:
            return -1;
    }
}

void mouseButtonCallback(GLFWwindow* window, int glfwButton, int action, int) {
    State& state = stateOf(window);
    const int button = glutButton(glfwButton);
    // Mouse input is dropped until the first frame has been drawn.
    if (button < 0 || state.loop.framesCompleted() == 0) return;
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    int pixelX = 0, pixelY = 0;
    pointerPosition(state, x, y, pixelX, pixelY);
    if (action == GLFW_PRESS) {
        state.heldButtons |= 1u << button;
        state.input.mousePressed(pixelX, pixelY, button);
    } else {
        state.heldButtons &= ~(1u << button);
        state.input.mouseReleased(pixelX, pixelY, button);
    }
}

void cursorCallback(GLFWwindow* window, double x, double y) {
    State& state = stateOf(window);
    if (state.loop.framesCompleted() == 0) return;
    int pixelX = 0, pixelY = 0;
    pointerPosition(state, x, y, pixelX, pixelY);
    if (state.heldButtons) {
        state.input.mouseDragged(pixelX, pixelY);
    } else {
        state.input.mouseMoved(pixelX, pixelY);
    }
}

void windowSizeCallback(GLFWwindow* window, int width, int height) {
    State& state = stateOf(window);
    state.windowWidth = width;
    state.windowHeight = height;
}

void framebufferSizeCallback(GLFWwindow* window, int width, int height) {
    State& state = stateOf(window);
    state.framebufferWidth = width;
    state.framebufferHeight = height;
    state.mode.windowReported();
    state.loop.resized(width, height);
}

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(GLFWwindow* window, int, int) { stateOf(window).mode.windowReported(); }

void closeCallback(GLFWwindow*) { ofExit(0); }

void applyPendingModeChange(State& state) {
    switch (state.mode.takePendingChange(state.loop.framesCompleted())) {
        case ofModeChange::none:
            return;
        case ofModeChange::saveThenEnterFullScreen: {
            int x = 0, y = 0;
            glfwGetWindowPos(state.window, &x, &y);
            state.mode.savePlace(x, y);
            [[fallthrough]];
        }
        case ofModeChange::enterFullScreen: {
            GLFWmonitor* monitor = glfwGetPrimaryMonitor();
            if (const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr) {
                glfwSetWindowMonitor(state.window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
            } else {
                ofLogf(OF_ERROR, "full screen: GLFW reports no monitor to fill; the window stays a window");
                state.mode.fullScreenUnavailable();
            }
            return;
        }
        case ofModeChange::leaveToSavedPlace:
            glfwSetWindowMonitor(state.window, nullptr, state.mode.savedX(), state.mode.savedY(), state.requestedWidth,
                                 state.requestedHeight, GLFW_DONT_CARE);
            return;
        case ofModeChange::leaveInPlace:
            glfwSetWindowSize(state.window, state.requestedWidth, state.requestedHeight);
            return;
    }
}

// A video mode of the primary monitor of exactly this size, if it has one.
bool monitorHasMode(GLFWmonitor* monitor, int width, int height) {
    int count = 0;
    const GLFWvidmode* modes = monitor ? glfwGetVideoModes(monitor, &count) : nullptr;
    for (int i = 0; i < count; ++i)
        if (modes[i].width == width && modes[i].height == height) return true;
    return false;
}

}  // namespace

ofAppGlfwWindow::ofAppGlfwWindow() : state(std::make_unique<State>()) {}

ofAppGlfwWindow::~ofAppGlfwWindow() = default;

void ofAppGlfwWindow::openWindow(int width, int height, int mode) {
    sparkfield::platformOpenClosedStandardDescriptors();
    glfwSetErrorCallback(reportGlfwError);
    if (!glfwInit()) std::exit(1);
    glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
    glfwWindowHint(GLFW_ALPHA_BITS, 8);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);

    state->mode = ofWindowModeSwitch(mode);
    GLFWmonitor* monitor = nullptr;
    if (mode == OF_MODE_GAME) {
        monitor = glfwGetPrimaryMonitor();
        if (!monitorHasMode(monitor, width, height))
            ofLogf(OF_ERROR, "game mode error: selected format (%dx%d:%d@%d) not available \n", width, height, 32, 60);
        glfwWindowHint(GLFW_REFRESH_RATE, 60);
    }
    state->window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (!state->window) std::exit(1);
    glfwSetWindowUserPointer(state->window, state.get());
    glfwMakeContextCurrent(state->window);
    ofInitDrawingState();
    glfwGetFramebufferSize(state->window, &state->framebufferWidth, &state->framebufferHeight);
    glfwGetWindowSize(state->window, &state->windowWidth, &state->windowHeight);
    state->requestedWidth = state->windowWidth;
    state->requestedHeight = state->windowHeight;
}

void ofAppGlfwWindow::installCallbacks() {
    glfwSetKeyCallback(state->window, keyCallback);
    glfwSetCharCallback(state->window, characterCallback);
    glfwSetMouseButtonCallback(state->window, mouseButtonCallback);
    glfwSetCursorPosCallback(state->window, cursorCallback);
    glfwSetWindowSizeCallback(state->window, windowSizeCallback);
    glfwSetFramebufferSizeCallback(state->window, framebufferSizeCallback);
    glfwSetWindowPosCallback(state->window, positionCallback);
    glfwSetWindowCloseCallback(state->window, closeCallback);
    state->loop.restartClearing();
    sparkfield::platformWatchCurrentWindow(sparkfield::platformX11WindowOf(state->window));
}

void ofAppGlfwWindow::runLoop(ofBaseApp* app) {
    state->loop.start(app);
    // GLUT reports the new window's size before its first frame; GLFW reports only changes.
    state->loop.resized(state->framebufferWidth, state->framebufferHeight);
    // Input that came before the first frame is polled (and dropped) before it, wherever the server holds it.
    sparkfield::platformSyncWithDisplay();
    // As with GLUT, a frame is drawn first and each update comes between two frames.
    for (;;) {
        // GLFW puts Xlib's default error handler back after some of its own calls.
        sparkfield::platformRestoreXErrorRoute();
        glfwPollEvents();
        if (sparkfield::platformWatchedWindowDestroyed()) ofExit(0);
        applyPendingModeChange(*state);
        if (state->loop.drawFrame()) glfwSwapBuffers(state->window);
        state->loop.frameCompleted();
        state->loop.idle();
    }
}

void ofAppGlfwWindow::hideCursor() { glfwSetInputMode(state->window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN); }

void ofAppGlfwWindow::showCursor() { glfwSetInputMode(state->window, GLFW_CURSOR, GLFW_CURSOR_NORMAL); }

void ofAppGlfwWindow::moveWindow(int x, int y) { glfwSetWindowPos(state->window, x, y); }

void ofAppGlfwWindow::resizeWindow(int width, int height) {
    glfwSetWindowSize(state->window, width, height);
    state->requestedWidth = width;
    state->requestedHeight = height;
}

int ofAppGlfwWindow::frameCount() { return state->loop.framesCompleted(); }

float ofAppGlfwWindow::measuredFrameRate() { return state->loop.measuredRate(); }

double ofAppGlfwWindow::lastFrameSeconds() { return state->loop.lastFrameSeconds(); }

ofPoint ofAppGlfwWindow::windowPosition() {
    int x = 0, y = 0;
    glfwGetWindowPos(state->window, &x, &y);
    return ofPoint(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

ofPoint ofAppGlfwWindow::windowSize() {
    return ofPoint(static_cast<float>(state->framebufferWidth), static_cast<float>(state->framebufferHeight), 0.0f);
}

ofPoint ofAppGlfwWindow::screenSize() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? ofPoint(static_cast<float>(mode->width), static_cast<float>(mode->height), 0.0f) : ofPoint();
}

void ofAppGlfwWindow::setTargetFrameRate(float framesPerSecond) { state->loop.setTargetFrameRate(framesPerSecond); }

void ofAppGlfwWindow::setTitle(const std::string& title) { glfwSetWindowTitle(state->window, title.c_str()); }

int ofAppGlfwWindow::windowMode() { return state->mode.mode(); }

void ofAppGlfwWindow::setFullscreen(bool fullscreen) { state->mode.setFullscreen(fullscreen); }

void ofAppGlfwWindow::toggleFullscreen() { state->mode.toggleFullscreen(); }

void ofAppGlfwWindow::enableAutoScreenSetup() { state->loop.setAutoScreenSetup(true); }

void ofAppGlfwWindow::disableAutoScreenSetup() { state->loop.setAutoScreenSetup(false); }
