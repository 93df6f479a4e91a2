#include "ofAppGlfwWindow.h"

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

#include "../core/ofExit.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformDisplaySync.h"
#include "../platform/platformGlfw.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformStandardStreams.h"
#include "ofContentScale.h"
#include "ofWindowCore.h"

// GLFW's calls for what the core asks, and what GLFW's callbacks reach through the window's user pointer.
struct ofAppGlfwWindow::State : sparkfield::WindowToolkit {
    explicit State(sparkfield::WindowCore& core) : core(core) {}

    ofPoint place() override {
        int x = 0, y = 0;
        glfwGetWindowPos(window, &x, &y);
        return ofPoint(static_cast<float>(x), static_cast<float>(y), 0.0f);
    }
    bool fillScreen() override {
        if (sparkfield::platformPageFullScreen(true)) return true;
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode) return false;
        glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        return true;
    }
    void leaveFullScreen(const ofPoint* place, int width, int height) override {
        if (sparkfield::platformPageFullScreen(false)) return;
        if (place) {
            glfwSetWindowMonitor(window, nullptr, static_cast<int>(place->x), static_cast<int>(place->y), width, height,
                                 GLFW_DONT_CARE);
        } else {
            glfwSetWindowSize(window, width, height);
        }
    }
    void resize(int width, int height) override { glfwSetWindowSize(window, width, height); }
    void swapBuffers() override { glfwSwapBuffers(window); }

    sparkfield::WindowCore& core;
    GLFWwindow* window = nullptr;
    // The window's size in window coordinates (GLFW's for the pointer); the core keeps the framebuffer's (the
    // layer's pixels).
    int windowWidth = 0;
    int windowHeight = 0;
    // The key whose press waits for GLFW's character callback to say which character it is.
    int keyAwaitingCharacter = GLFW_KEY_UNKNOWN;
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

// The modifier keys, by GLUT's codes for them: they count for ofKeyIsDown and reach no key press.
int modifierKeyCode(int key) {
    switch (key) {
        case GLFW_KEY_LEFT_SHIFT:
            return OF_KEY_SPECIAL + 0x70;
        case GLFW_KEY_RIGHT_SHIFT:
            return OF_KEY_SPECIAL + 0x71;
        case GLFW_KEY_LEFT_CONTROL:
            return OF_KEY_SPECIAL + 0x72;
        case GLFW_KEY_RIGHT_CONTROL:
            return OF_KEY_SPECIAL + 0x73;
        case GLFW_KEY_LEFT_ALT:
            return OF_KEY_SPECIAL + 0x74;
        case GLFW_KEY_RIGHT_ALT:
            return OF_KEY_SPECIAL + 0x75;
        case GLFW_KEY_LEFT_SUPER:
            return OF_KEY_SPECIAL + 0x76;
        case GLFW_KEY_RIGHT_SUPER:
            return OF_KEY_SPECIAL + 0x77;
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

// GLFW's key numbers pair a release with its press; they start at 32 (the space bar).
void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods) {
    State& state = stateOf(window);
    if (key < 0 || key > GLFW_KEY_LAST) return;
    sparkfield::ofInputDispatch& input = state.core.input;
    // The release says no character: the dispatch delivers the code the press did.
    if (action == GLFW_RELEASE) return input.keyUp(-1, key);
    if (const int special = specialKeyCode(key); special >= 0) return input.keyDown(special, key);
    if (const int modifier = modifierKeyCode(key); modifier >= 0) return input.keyDown(modifier, key);
    if (const int control = controlKeyCode(key); control >= 0) return input.keyDown(control, key);
    if (const int character = characterWithoutCallback(key, scancode, mods); character >= 0)
        return input.keyDown(character, key);
    // A printable key: its character follows in the character callback.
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
    state.core.input.keyDown(static_cast<int>(codepoint), key == GLFW_KEY_UNKNOWN ? 0 : key);
}

// The pointer in framebuffer pixels.
void pointerPosition(const State& state, double x, double y, int& pixelX, int& pixelY) {
    pixelX = sparkfield::ofWindowToFramebuffer(x, state.windowWidth, state.core.width);
    pixelY = sparkfield::ofWindowToFramebuffer(y, state.windowHeight, state.core.height);
}

// GLUT's numbering: left 0, middle 1, right 2, and the side buttons from 7 on, where X's buttons 8 and up are (X
// gives 4 to 7 to the wheel, which GLFW reports as scrolling).
int glutButton(int button) {
    switch (button) {
        case GLFW_MOUSE_BUTTON_LEFT:
            return 0;
        case GLFW_MOUSE_BUTTON_MIDDLE:
            return 1;
        case GLFW_MOUSE_BUTTON_RIGHT:
            return 2;
        default:
            return button + 4;
    }
}

void mouseButtonCallback(GLFWwindow* window, int glfwButton, int action, int) {
    State& state = stateOf(window);
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    int pixelX = 0, pixelY = 0;
    pointerPosition(state, x, y, pixelX, pixelY);
    if (action == GLFW_PRESS) {
        state.core.input.buttonDown(glutButton(glfwButton), pixelX, pixelY);
    } else {
        state.core.input.buttonUp(glutButton(glfwButton), pixelX, pixelY);
    }
}

void cursorCallback(GLFWwindow* window, double x, double y) {
    State& state = stateOf(window);
    int pixelX = 0, pixelY = 0;
    pointerPosition(state, x, y, pixelX, pixelY);
    state.core.input.pointerMoved(pixelX, pixelY);
}

void scrollCallback(GLFWwindow* window, double dx, double dy) {
    State& state = stateOf(window);
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    int pixelX = 0, pixelY = 0;
    pointerPosition(state, x, y, pixelX, pixelY);
    state.core.input.scrolled(pixelX, pixelY, static_cast<float>(dx), static_cast<float>(dy));
}

// A window without the keyboard, or iconified, holds nothing: the releases go elsewhere.
void focusCallback(GLFWwindow* window, int focused) {
    if (!focused) stateOf(window).core.input.letGo();
}

void iconifyCallback(GLFWwindow* window, int iconified) {
    if (iconified) stateOf(window).core.input.letGo();
}

void windowSizeCallback(GLFWwindow* window, int width, int height) {
    State& state = stateOf(window);
    state.windowWidth = width;
    state.windowHeight = height;
}

void framebufferSizeCallback(GLFWwindow* window, int width, int height) { stateOf(window).core.resized(width, height); }

// A window that leaves full screen on a screen of its own size reports no new size, only its move back.
void positionCallback(GLFWwindow* window, int, int) { stateOf(window).core.moved(); }

void closeCallback(GLFWwindow*) { ofExit(0); }

// A video mode of the primary monitor of exactly this size, if it has one.
bool monitorHasMode(GLFWmonitor* monitor, int width, int height) {
    int count = 0;
    const GLFWvidmode* modes = monitor ? glfwGetVideoModes(monitor, &count) : nullptr;
    for (int i = 0; i < count; ++i)
        if (modes[i].width == width && modes[i].height == height) return true;
    return false;
}

}  // namespace

ofAppGlfwWindow::ofAppGlfwWindow() : state(std::make_unique<State>(core())) {}

ofAppGlfwWindow::~ofAppGlfwWindow() = default;

void ofAppGlfwWindow::openWindow(int width, int height, int mode) {
    sparkfield::platformOpenClosedStandardDescriptors();
    glfwSetErrorCallback(reportGlfwError);
    if (!glfwInit()) std::exit(1);
    glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
    glfwWindowHint(GLFW_ALPHA_BITS, 8);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);

    GLFWmonitor* monitor = nullptr;
    if (mode == OF_MODE_GAME) {
        monitor = glfwGetPrimaryMonitor();
        if (!monitorHasMode(monitor, width, height)) Core::gameModeUnavailable(width, height);
        glfwWindowHint(GLFW_REFRESH_RATE, 60);
    }
    state->window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (!state->window) std::exit(1);
    glfwSetWindowUserPointer(state->window, state.get());
    glfwMakeContextCurrent(state->window);
    ofInitDrawingState();
    glfwGetWindowSize(state->window, &state->windowWidth, &state->windowHeight);
    core().opened(*state, mode, state->windowWidth, state->windowHeight);
    glfwGetFramebufferSize(state->window, &core().width, &core().height);
}

void ofAppGlfwWindow::installCallbacks() {
    glfwSetKeyCallback(state->window, keyCallback);
    glfwSetCharCallback(state->window, characterCallback);
    glfwSetMouseButtonCallback(state->window, mouseButtonCallback);
    glfwSetCursorPosCallback(state->window, cursorCallback);
    glfwSetScrollCallback(state->window, scrollCallback);
    glfwSetWindowFocusCallback(state->window, focusCallback);
    glfwSetWindowIconifyCallback(state->window, iconifyCallback);
    glfwSetWindowSizeCallback(state->window, windowSizeCallback);
    glfwSetFramebufferSizeCallback(state->window, framebufferSizeCallback);
    glfwSetWindowPosCallback(state->window, positionCallback);
    glfwSetWindowCloseCallback(state->window, closeCallback);
    core().loop.restartClearing();
    sparkfield::platformGlfwWindowOpened(state->window);
}

void ofAppGlfwWindow::beginFrames(ofBaseApp* app) {
    ofAppCoreWindow::beginFrames(app);
    // GLUT reports the new window's size before its first frame; GLFW reports only changes.
    core().loop.resized(core().width, core().height);
    // Input that came before the first frame is polled (and dropped) before it, wherever the server holds it.
    sparkfield::platformSyncWithDisplay();
}

void ofAppGlfwWindow::pollEvents() {
    sparkfield::platformBeforeGlfwPoll();
    glfwPollEvents();
    if (bool fullScreen = false; sparkfield::platformPageFullScreenChanged(fullScreen))
        core().mode.setFullscreen(fullScreen);
}

void ofAppGlfwWindow::hideCursor() { glfwSetInputMode(state->window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN); }

void ofAppGlfwWindow::showCursor() { glfwSetInputMode(state->window, GLFW_CURSOR, GLFW_CURSOR_NORMAL); }

void ofAppGlfwWindow::moveWindow(int x, int y) { glfwSetWindowPos(state->window, x, y); }

ofPoint ofAppGlfwWindow::windowPosition() { return state->place(); }

ofPoint ofAppGlfwWindow::screenSize() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? ofPoint(static_cast<float>(mode->width), static_cast<float>(mode->height), 0.0f) : ofPoint();
}

void ofAppGlfwWindow::setTitle(const std::string& title) { glfwSetWindowTitle(state->window, title.c_str()); }

void ofAppGlfwWindow::setIcon(const unsigned char* rgba, int width, int height) {
    sparkfield::platformSetGlfwWindowIcon(state->window, rgba, width, height);
}
