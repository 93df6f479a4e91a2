#include "ofAppGlfwWindow.h"

#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

#include "../core/ofKeys.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformGlfw.h"
#include "../platform/platformProgramName.h"
#include "../platform/platformStandardStreams.h"
#include "../render/ofRendererInUse.h"
#include "ofContentScale.h"

namespace {

// GLFW's own messages, signed with the program's name as freeglut signs its own.
void reportGlfwError(int, const char* description) {
    std::fprintf(stderr, "glfw (%s): %s\n", sparkfield::platformProgramName().c_str(), description);
}

// The keys whose code GLFW's character callback does not tell: the special keys, the modifiers alone, and the keys
// whose character byte has no callback.
struct KeyCode {
    int key;
    int code;
};
constexpr KeyCode keyCodes[] = {
    {GLFW_KEY_F1, OF_KEY_F1},
    {GLFW_KEY_F2, OF_KEY_F2},
    {GLFW_KEY_F3, OF_KEY_F3},
    {GLFW_KEY_F4, OF_KEY_F4},
    {GLFW_KEY_F5, OF_KEY_F5},
    {GLFW_KEY_F6, OF_KEY_F6},
    {GLFW_KEY_F7, OF_KEY_F7},
    {GLFW_KEY_F8, OF_KEY_F8},
    {GLFW_KEY_F9, OF_KEY_F9},
    {GLFW_KEY_F10, OF_KEY_F10},
    {GLFW_KEY_F11, OF_KEY_F11},
    {GLFW_KEY_F12, OF_KEY_F12},
    {GLFW_KEY_LEFT, OF_KEY_LEFT},
    {GLFW_KEY_UP, OF_KEY_UP},
    {GLFW_KEY_RIGHT, OF_KEY_RIGHT},
    {GLFW_KEY_DOWN, OF_KEY_DOWN},
    {GLFW_KEY_PAGE_UP, OF_KEY_PAGE_UP},
    {GLFW_KEY_PAGE_DOWN, OF_KEY_PAGE_DOWN},
    {GLFW_KEY_HOME, OF_KEY_HOME},
    {GLFW_KEY_END, OF_KEY_END},
    {GLFW_KEY_INSERT, OF_KEY_INSERT},
    {GLFW_KEY_LEFT_SHIFT, OF_KEY_SHIFT},
    {GLFW_KEY_RIGHT_SHIFT, OF_KEY_RIGHT_SHIFT},
    {GLFW_KEY_LEFT_CONTROL, OF_KEY_CONTROL},
    {GLFW_KEY_RIGHT_CONTROL, OF_KEY_RIGHT_CONTROL},
    {GLFW_KEY_LEFT_ALT, OF_KEY_ALT},
    {GLFW_KEY_RIGHT_ALT, OF_KEY_RIGHT_ALT},
    {GLFW_KEY_LEFT_SUPER, OF_KEY_SUPER},
    {GLFW_KEY_RIGHT_SUPER, OF_KEY_RIGHT_SUPER},
    {GLFW_KEY_ESCAPE, OF_KEY_ESC},
    {GLFW_KEY_ENTER, OF_KEY_RETURN},
    {GLFW_KEY_KP_ENTER, OF_KEY_RETURN},
    {GLFW_KEY_BACKSPACE, OF_KEY_BACKSPACE},
    {GLFW_KEY_TAB, OF_KEY_TAB},
    {GLFW_KEY_DELETE, OF_KEY_DEL},
};

// The key's code from the table, or -1.
int codeOfKey(int key) {
    for (const KeyCode& entry : keyCodes)
        if (entry.key == key) return entry.code;
    return -1;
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

// A video mode of the primary monitor of exactly this size, if it has one.
bool monitorHasMode(GLFWmonitor* monitor, int width, int height) {
    int count = 0;
    const GLFWvidmode* modes = monitor ? glfwGetVideoModes(monitor, &count) : nullptr;
    for (int i = 0; i < count; ++i)
        if (modes[i].width == width && modes[i].height == height) return true;
    return false;
}

// GLFW's calls for what the core asks, and what GLFW's callbacks reach through the window's user pointer.
class GlfwToolkit : public ofWindowToolkit {
public:
    void open(int width, int height, int mode, ofWindowReports& windowReports) override;
    void installCallbacks() override;
    void poll() override;
    void swapBuffers() override { glfwSwapBuffers(window); }
    ofPoint place() override {
        int x = 0, y = 0;
        glfwGetWindowPos(window, &x, &y);
        return ofPoint(static_cast<float>(x), static_cast<float>(y), 0.0f);
    }
    void moveTo(int x, int y) override { glfwSetWindowPos(window, x, y); }
    void sizeWindow(int width, int height) override { glfwSetWindowSize(window, width, height); }
    ofPoint screenSize() override {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        return mode ? ofPoint(static_cast<float>(mode->width), static_cast<float>(mode->height), 0.0f) : ofPoint();
    }
    bool fillScreen() override;
    void leaveFullScreen(const ofPoint* to, int width, int height) override {
        if (to) {
            glfwSetWindowMonitor(window, nullptr, static_cast<int>(to->x), static_cast<int>(to->y), width, height,
                                 GLFW_DONT_CARE);
        } else {
            glfwSetWindowSize(window, width, height);
        }
    }
    void showCursor(bool shown) override {
        glfwSetInputMode(window, GLFW_CURSOR, shown ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
    }
    void setTitle(const std::string& title) override { glfwSetWindowTitle(window, title.c_str()); }
    void setIcon(const unsigned char* rgba, int width, int height) override {
        // GLFW copies the pixels and never writes them.
        const GLFWimage icon{width, height, const_cast<unsigned char*>(rgba)};
        glfwSetWindowIcon(window, 1, &icon);
    }
    void setSwapInterval(int interval) override { sparkfield::platformGlfwSwapInterval(interval); }

private:
    static GlfwToolkit& of(GLFWwindow* window) { return *static_cast<GlfwToolkit*>(glfwGetWindowUserPointer(window)); }

    // The pointer in drawable pixels.
    void pointerPosition(double x, double y, int& pixelX, int& pixelY) const {
        pixelX = sparkfield::ofWindowToFramebuffer(x, windowWidth, drawableWidth);
        pixelY = sparkfield::ofWindowToFramebuffer(y, windowHeight, drawableHeight);
    }
    // Where the pointer was when the event being reported happened: the last move GLFW reported, in the order the
    // server sent them. (glfwGetCursorPos asks the server where the pointer is now, which on a busy machine is
    // already past a press that was queued behind it.)
    void pointerNow(int& pixelX, int& pixelY) const { pointerPosition(cursorX, cursorY, pixelX, pixelY); }

    // GLFW's key numbers pair a release with its press; they start at 32 (the space bar).
    static void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods) {
        GlfwToolkit& toolkit = of(window);
        if (key < 0 || key > GLFW_KEY_LAST) return;
        // The release says no character: the core delivers the code the press did.
        if (action == GLFW_RELEASE) return toolkit.reports->keyUp(-1, key);
        if (const int code = codeOfKey(key); code >= 0) return toolkit.reports->keyDown(code, key);
        if (const int character = characterWithoutCallback(key, scancode, mods); character >= 0)
            return toolkit.reports->keyDown(character, key);
        // A printable key: its character follows in the character callback.
        toolkit.keyAwaitingCharacter = key;
    }

    static void characterCallback(GLFWwindow* window, unsigned int codepoint) {
        GlfwToolkit& toolkit = of(window);
        const int key = toolkit.keyAwaitingCharacter;
        toolkit.keyAwaitingCharacter = GLFW_KEY_UNKNOWN;
        // A key code is one byte: a character beyond Latin-1 has none.
        if (codepoint > 255) return;
        // GLFW passes on a second press of a key within the same server millisecond as a character alone; its
        // release is the one the first press recorded.
        toolkit.reports->keyDown(static_cast<int>(codepoint), key == GLFW_KEY_UNKNOWN ? 0 : key);
    }

    static void mouseButtonCallback(GLFWwindow* window, int glfwButton, int action, int) {
        GlfwToolkit& toolkit = of(window);
        int x = 0, y = 0;
        toolkit.pointerNow(x, y);
        if (action == GLFW_PRESS) {
            toolkit.reports->buttonDown(glutButton(glfwButton), x, y);
        } else {
            toolkit.reports->buttonUp(glutButton(glfwButton), x, y);
        }
    }

    static void cursorCallback(GLFWwindow* window, double x, double y) {
        GlfwToolkit& toolkit = of(window);
        toolkit.cursorX = x;
        toolkit.cursorY = y;
        int pixelX = 0, pixelY = 0;
        toolkit.pointerPosition(x, y, pixelX, pixelY);
        toolkit.reports->pointerMoved(pixelX, pixelY);
    }

    static void scrollCallback(GLFWwindow* window, double dx, double dy) {
        GlfwToolkit& toolkit = of(window);
        int x = 0, y = 0;
        toolkit.pointerNow(x, y);
        toolkit.reports->scrolled(x, y, static_cast<float>(dx), static_cast<float>(dy));
    }

    // A window without the keyboard, or iconified, holds nothing: the releases go elsewhere.
    static void focusCallback(GLFWwindow* window, int focused) {
        if (!focused) of(window).reports->inputLost();
    }
    static void iconifyCallback(GLFWwindow* window, int iconified) {
        if (iconified) of(window).reports->inputLost();
    }

    static void windowSizeCallback(GLFWwindow* window, int width, int height) {
        GlfwToolkit& toolkit = of(window);
        toolkit.windowWidth = width;
        toolkit.windowHeight = height;
    }

    static void framebufferSizeCallback(GLFWwindow* window, int width, int height) {
        GlfwToolkit& toolkit = of(window);
        toolkit.drawableWidth = width;
        toolkit.drawableHeight = height;
        toolkit.reports->resized(width, height);
    }

    // A window that leaves full screen on a screen of its own size reports no new size, only its move back.
    static void positionCallback(GLFWwindow* window, int, int) { of(window).reports->moved(); }

    static void closeCallback(GLFWwindow* window) { of(window).reports->closed(); }

    GLFWwindow* window = nullptr;
    ofWindowReports* reports = nullptr;
    // The window's size in window coordinates (GLFW's for the pointer and for sizing), and the drawable's in pixels
    // (the layer's), as GLFW last reported them.
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool sizeReported = false;
    // The pointer in window coordinates, as GLFW last reported it.
    double cursorX = 0;
    double cursorY = 0;
    // The key whose press waits for GLFW's character callback to say which character it is.
    int keyAwaitingCharacter = GLFW_KEY_UNKNOWN;
};

void GlfwToolkit::open(int width, int height, int mode, ofWindowReports& windowReports) {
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
        if (!monitorHasMode(monitor, width, height)) ofWindowReports::gameModeUnavailable(width, height);
        glfwWindowHint(GLFW_REFRESH_RATE, 60);
    }
    // The programmable renderer draws in a core profile, which has nothing of OpenGL's fixed stages; where the
    // machine has none, in the context it gives.
    if (sparkfield::ofProgrammableRendererWanted()) {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwSetErrorCallback(nullptr);
        window = glfwCreateWindow(width, height, "", monitor, nullptr);
        glfwSetErrorCallback(reportGlfwError);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 1);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_ANY_PROFILE);
    }
    if (!window) window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (!window) std::exit(1);
    glfwSetWindowUserPointer(window, this);
    glfwMakeContextCurrent(window);
    ofInitDrawingState();
    reports = &windowReports;
    glfwGetWindowSize(window, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window, &drawableWidth, &drawableHeight);
    glfwGetCursorPos(window, &cursorX, &cursorY);
    reports->opened(mode, windowWidth, windowHeight, drawableWidth, drawableHeight);
}

void GlfwToolkit::installCallbacks() {
    glfwSetKeyCallback(window, keyCallback);
    glfwSetCharCallback(window, characterCallback);
    glfwSetMouseButtonCallback(window, mouseButtonCallback);
    glfwSetCursorPosCallback(window, cursorCallback);
    glfwSetScrollCallback(window, scrollCallback);
    glfwSetWindowFocusCallback(window, focusCallback);
    glfwSetWindowIconifyCallback(window, iconifyCallback);
    glfwSetWindowSizeCallback(window, windowSizeCallback);
    glfwSetFramebufferSizeCallback(window, framebufferSizeCallback);
    glfwSetWindowPosCallback(window, positionCallback);
    glfwSetWindowCloseCallback(window, closeCallback);
    sparkfield::platformGlfwWindowOpened(window);
}

void GlfwToolkit::poll() {
    // GLUT reports a new window's size at its first events, before its first frame; GLFW reports only changes. The
    // input that came before the first frame is taken in (and dropped) then too, wherever the server holds it.
    if (!sizeReported) {
        sizeReported = true;
        reports->resized(drawableWidth, drawableHeight);
        sparkfield::platformGlfwTakeEarlyInput();
    }
    sparkfield::platformBeforeGlfwPoll();
    glfwPollEvents();
    const sparkfield::GlfwWindowNews news = sparkfield::platformGlfwWindowNews();
    if (news.destroyed) reports->closed();
    if (news.inputLost) reports->inputLost();
}

bool GlfwToolkit::fillScreen() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return false;
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    return true;
}

}  // namespace

ofAppGlfwWindow::ofAppGlfwWindow() : ofAppCoreWindow(std::make_unique<GlfwToolkit>()) {}
