#pragma once
// Input as a window reports it, and the rules every window follows, written once: a window only reports what its
// toolkit saw; the dispatch decides what the application and the core events are told.
// - Keys: ordinary keys as unsigned bytes (0-255), special keys as OF_KEY_ codes (256 and up). The modifier keys
//   alone (reported as their GLUT codes plus 256) are no key press. A key's release reports the code its press
//   reported, whatever the modifiers did in between. Escape ends the program with status 0 while
//   ofEscapeQuitsApp() holds.
// - Buttons in GLUT's numbering: 0 left, 1 middle, 2 right, 3 to 6 the wheel's steps (up, down, right, left: no
//   button, but a scroll of one step), 7 and up the side buttons. Mouse input is dropped until the first frame has
//   been shown. A move with a button held is a drag, which reports the button pressed or released last (0 at
//   first).
// - What is held (keys by the code their press delivered, modifiers included; buttons) from a press the rules let
//   through to its release, until the window is hidden or loses the keyboard.
// A window keeps one dispatch and asks it to forget by putting a new one in its place.
#include <array>

#include "../core/ofBaseApp.h"
#include "../core/ofEvents.h"

namespace sparkfield {

class ofInputDispatch {
public:
    // The application told of the input from now on (none before: only the core events are).
    void deliverTo(ofBaseApp* receiver) { app = receiver; }
    // `code` is the key code the key types (-1 for a release whose toolkit does not tell it); `key` the toolkit's
    // number for the key itself, from 1 to 511 (0 where the toolkit tells none), which pairs a release with its press.
    void keyDown(int code, int key);
    void keyUp(int code, int key);
    void buttonDown(int button, int x, int y);
    void buttonUp(int button, int x, int y);
    void pointerMoved(int x, int y);
    // Scrolling at the pointer, one wheel step being 1.0: dy > 0 away from the user, dx > 0 to the right.
    void scrolled(int x, int y, float dx, float dy);
    // The first frame has been shown: mouse input counts from now on.
    void frameShown() { mouseOpen = true; }
    // The window was hidden or lost the keyboard, and the releases to come may not reach it: every key and button
    // held is released now, the buttons where the pointer was last; a release that comes after all is dropped.
    void letGo();

    bool keyIsDown(int code) const;
    bool mouseButtonIsDown(int button) const { return heldButtons & bitOf(button); }

private:
    static bool isModifier(int code);
    static bool isWheelStep(int button) { return button >= 3 && button <= 6; }
    static unsigned bitOf(int button) { return button >= 0 && button < 32 ? 1u << button : 0u; }

    // Stores the pointer's position in the application, if there is one, and returns it.
    ofBaseApp* appAt(int x, int y);
    void pressed(int x, int y, int button);
    void released(int x, int y, int button);

    ofBaseApp* app = nullptr;
    bool mouseOpen = false;
    int pointerX = 0;
    int pointerY = 0;
    unsigned heldButtons = 0;
    unsigned letGoneButtons = 0;
    // In pressedCode: a key let go of, whose release is not to be delivered again.
    static constexpr int letGoneKey = -2;
    int lastMouseButton = 0;
    // The code each key's press delivered, by the toolkit's key number, for its release; -1 while the key is up.
    std::array<int, 512> pressedCode = [] {
        std::array<int, 512> codes{};
        codes.fill(-1);
        return codes;
    }();
    // Each source keeps its own record, filled just before each notification; a move leaves its button at 0.
    ofKeyEventArgs keyDownArgs{}, keyUpArgs{}, specialDownArgs{}, specialUpArgs{};
    ofMouseEventArgs moveArgs{}, dragArgs{}, buttonArgs{};
    ofScrollEventArgs scrollArgs{};
};

}  // namespace sparkfield
