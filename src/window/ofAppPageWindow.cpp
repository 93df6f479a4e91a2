// The window in the browser: the page's canvas, with the page's input, under the same core as the desktop's
// windows. Every window a program names (ofAppGlutWindow, ofAppGlfwWindow) is this one there, so a program builds
// for the page unchanged. The page reports the browser's own values (platformPage.h); the codes are decided here,
// with the GLFW window's rules: Ctrl+letter is the control character, Alt+key the key's own character, a character
// beyond one byte is dropped, and a release reports the code its press did.
#include <cstdlib>
#include <cstring>

#include "../core/ofKeys.h"
#include "../graphics/ofScreen.h"
#include "../platform/platformPage.h"
#include "ofAppGlfwWindow.h"
#include "ofAppGlutWindow.h"

namespace {

// The keys that type no character, by the browser's name for them.
struct NamedKey {
    const char* name;
    int code;
};
constexpr NamedKey namedKeys[] = {
    {"F1", OF_KEY_F1},          {"F2", OF_KEY_F2},          {"F3", OF_KEY_F3},
    {"F4", OF_KEY_F4},          {"F5", OF_KEY_F5},          {"F6", OF_KEY_F6},
    {"F7", OF_KEY_F7},          {"F8", OF_KEY_F8},          {"F9", OF_KEY_F9},
    {"F10", OF_KEY_F10},        {"F11", OF_KEY_F11},        {"F12", OF_KEY_F12},
    {"ArrowLeft", OF_KEY_LEFT}, {"ArrowUp", OF_KEY_UP},     {"ArrowRight", OF_KEY_RIGHT},
    {"ArrowDown", OF_KEY_DOWN}, {"PageUp", OF_KEY_PAGE_UP}, {"PageDown", OF_KEY_PAGE_DOWN},
    {"Home", OF_KEY_HOME},      {"End", OF_KEY_END},        {"Insert", OF_KEY_INSERT},
    {"Escape", OF_KEY_ESC},     {"Enter", OF_KEY_RETURN},   {"Backspace", OF_KEY_BACKSPACE},
    {"Tab", OF_KEY_TAB},        {"Delete", OF_KEY_DEL},
};

// The modifiers, the left key's code and the right one's.
struct NamedModifier {
    const char* name;
    int left;
    int right;
};
constexpr NamedModifier namedModifiers[] = {
    {"Shift", OF_KEY_SHIFT, OF_KEY_RIGHT_SHIFT}, {"Control", OF_KEY_CONTROL, OF_KEY_RIGHT_CONTROL},
    {"Alt", OF_KEY_ALT, OF_KEY_RIGHT_ALT},       {"AltGraph", OF_KEY_RIGHT_ALT, OF_KEY_RIGHT_ALT},
    {"Meta", OF_KEY_SUPER, OF_KEY_RIGHT_SUPER},  {"OS", OF_KEY_SUPER, OF_KEY_RIGHT_SUPER},
};

constexpr int rightSide = 2;

// The one character a key's value names (its code point), or -1 where the value is a key's name ("Shift") or
// more than one character.
long characterOf(const char* value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(value);
    int length = 0;
    long codePoint = 0;
    if (bytes[0] < 0x80) {
        length = 1;
        codePoint = bytes[0];
    } else if ((bytes[0] & 0xe0) == 0xc0) {
        length = 2;
        codePoint = bytes[0] & 0x1f;
    } else if ((bytes[0] & 0xf0) == 0xe0) {
        length = 3;
        codePoint = bytes[0] & 0x0f;
    } else if ((bytes[0] & 0xf8) == 0xf0) {
        length = 4;
        codePoint = bytes[0] & 0x07;
    } else {
        return -1;
    }
    for (int at = 1; at < length; ++at) {
        if ((bytes[at] & 0xc0) != 0x80) return -1;
        codePoint = codePoint << 6 | (bytes[at] & 0x3f);
    }
    return bytes[0] && !bytes[length] ? codePoint : -1;
}

// The code a key's press types, or -1 for none.
int codeOfKey(const sparkfield::PageEvent& event) {
    for (const NamedKey& key : namedKeys)
        if (!std::strcmp(event.key, key.name)) return key.code;
    for (const NamedModifier& modifier : namedModifiers)
        if (!std::strcmp(event.key, modifier.name)) return event.location == rightSide ? modifier.right : modifier.left;
    const long character = characterOf(event.key);
    if (character < 0 || character > 255) return -1;
    const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (event.control && letter) return static_cast<int>(character & 0x1f);
    if (event.control && !event.alt) return -1;
    return static_cast<int>(character);
}

// The page's number for the key itself, which pairs a release with its press: the legacy key code, the right
// modifier apart from the left.
int keyOf(const sparkfield::PageEvent& event) {
    if (event.keyCode <= 0 || event.keyCode > 255) return 0;
    return event.keyCode + (event.location == rightSide ? 256 : 0);
}

// GLUT's numbering: main 0, middle 1, secondary 2, and the side buttons (the browser's back and forward) from 7 on.
int glutButton(int button) { return button <= 2 ? button : button + 4; }

// One wheel notch is one step: 100 pixels of delta (Chromium's notch), 3 lines (Firefox's) or a page.
float stepsOf(float delta, int deltaMode) {
    constexpr float perStep[] = {100.0f, 3.0f, 1.0f};
    return delta / perStep[deltaMode >= 0 && deltaMode <= 2 ? deltaMode : 0];
}

// The page's calls for what the core asks. A page does not move its canvas on the screen, and the browser
// presents each frame by itself at the display's rate.
class PageToolkit : public ofWindowToolkit {
public:
    void open(int width, int height, int mode, ofWindowReports& windowReports) override {
        if (mode == OF_MODE_GAME) ofWindowReports::gameModeUnavailable(width, height);
        if (!sparkfield::platformOpenPageCanvas(width, height)) std::exit(1);
        ofInitDrawingState();
        reports = &windowReports;
        canvasWidth = width;
        canvasHeight = height;
        reports->opened(mode == OF_MODE_GAME ? OF_MODE_WINDOW : mode, width, height, width, height);
    }
    void installCallbacks() override {}
    void poll() override;
    void swapBuffers() override {}
    ofPoint place() override { return ofPoint(); }
    void moveTo(int, int) override {}
    void sizeWindow(int width, int height) override {
        sparkfield::platformSizePageCanvas(width, height);
        canvasWidth = width;
        canvasHeight = height;
        sizeToReport = true;
    }
    ofPoint screenSize() override {
        int width = 0, height = 0;
        sparkfield::platformPageScreenSize(width, height);
        return ofPoint(static_cast<float>(width), static_cast<float>(height), 0.0f);
    }
    // The canvas keeps its size in full screen, scaled to the screen by the browser.
    bool fillScreen() override {
        fullScreenWanted = true;
        sparkfield::platformPageFullScreen(true);
        return true;
    }
    void leaveFullScreen(const ofPoint*, int width, int height) override {
        fullScreenWanted = false;
        sparkfield::platformPageFullScreen(false);
        if (width != canvasWidth || height != canvasHeight) sizeWindow(width, height);
    }
    void showCursor(bool shown) override { sparkfield::platformShowPageCursor(shown); }
    void setTitle(const std::string& title) override { sparkfield::platformSetPageTitle(title.c_str()); }
    void setIcon(const unsigned char* rgba, int width, int height) override {
        sparkfield::platformSetPageIcon(rgba, width, height);
    }
    void setSwapInterval(int) override {}

private:
    void report(const sparkfield::PageEvent& event);

    ofWindowReports* reports = nullptr;
    int canvasWidth = 0;
    int canvasHeight = 0;
    // GLUT reports a new window's size at its first events, and every size it gets at the next: so does the page.
    bool sizeToReport = true;
    // What the program last asked of full screen.
    bool fullScreenWanted = false;
};

void PageToolkit::poll() {
    if (sizeToReport) {
        sizeToReport = false;
        reports->resized(canvasWidth, canvasHeight);
    }
    sparkfield::PageEvent event;
    while (sparkfield::platformNextPageEvent(event)) report(event);
}

void PageToolkit::report(const sparkfield::PageEvent& event) {
    using Kind = sparkfield::PageEvent::Kind;
    switch (event.kind) {
        case Kind::keyDown:
            if (const int code = codeOfKey(event); code >= 0) reports->keyDown(code, keyOf(event));
            return;
        case Kind::keyUp:
            // The release says no character: the core delivers the code the press did.
            reports->keyUp(-1, keyOf(event));
            return;
        case Kind::buttonDown:
            reports->buttonDown(glutButton(event.button), event.x, event.y);
            return;
        case Kind::buttonUp:
            reports->buttonUp(glutButton(event.button), event.x, event.y);
            return;
        case Kind::pointerMoved:
            reports->pointerMoved(event.x, event.y);
            return;
        case Kind::wheel:
            reports->scrolled(event.x, event.y, stepsOf(event.deltaX, event.deltaMode),
                              -stepsOf(event.deltaY, event.deltaMode));
            return;
        case Kind::inputLost:
            reports->inputLost();
            return;
        case Kind::fullScreenChanged:
            // Entering completed after the program asked to leave again (F twice while the browser changed): the
            // latest request holds, and leaving needs no input of the user's. Left through the browser's own
            // controls, or refused, full screen is over for the program too.
            if (event.fullScreen && !fullScreenWanted) {
                sparkfield::platformPageFullScreen(false);
                return;
            }
            if (!event.fullScreen) fullScreenWanted = false;
            reports->fullScreenChanged(event.fullScreen);
            return;
        case Kind::contextLost:
            reports->contextLost();
            return;
        case Kind::contextRestored:
            reports->contextRestored();
            return;
    }
}

}  // namespace

ofAppGlutWindow::ofAppGlutWindow() : ofAppCoreWindow(std::make_unique<PageToolkit>()) {}

// A page has no display modes to choose.
void ofAppGlutWindow::setDisplayString(const std::string&) {}

ofAppGlfwWindow::ofAppGlfwWindow() : ofAppCoreWindow(std::make_unique<PageToolkit>()) {}
