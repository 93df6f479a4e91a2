#pragma once
/// @file
/// Something that sees the window's input before the application and may take it, as a program's widgets do while
/// one of them has the pointer or the keyboard (ofGui.h is one): input it takes reaches neither the application's
/// callbacks nor the core events. It sees input once the rules of the dispatch let it through (after the first
/// frame for the mouse; modifier keys alone are no input), in window coordinates, on the frame loop's thread. One
/// at a time.

/// \headerfile ofInputTaker.h <sparkfield/sparkfield.h>
/// Each call returns whether the input is taken. A release is the application's where its press was, whatever the
/// taker says of it, so that the application never sees a press without its release.
class ofInputTaker {
public:
    virtual ~ofInputTaker() = default;
    /// A key pressed, as ofBaseApp::keyPressed has it (a character's byte, or an OF_KEY_ code).
    virtual bool keyDown(int key) = 0;
    virtual bool keyUp(int key) = 0;                        ///< a key released
    virtual bool buttonDown(int button, int x, int y) = 0;  ///< a mouse button pressed at (x, y)
    virtual bool buttonUp(int button, int x, int y) = 0;    ///< a mouse button released at (x, y)
    virtual bool pointerMoved(int x, int y) = 0;            ///< the pointer moved, a button held or not
    /// Scrolling at the pointer, a wheel step 1.0: dy above 0 away from the user, dx above 0 to the right.
    virtual bool scrolled(float dx, float dy) = 0;
};

/// Gives the window's input to `taker` first from now on (null: to nobody first). The taker must outlive this, or be
/// replaced first.
void ofSetInputTaker(ofInputTaker* taker);
/// The taker input goes to first (null for none).
ofInputTaker* ofGetInputTaker();
