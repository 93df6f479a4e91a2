#pragma once
/// @file
/// The application object the runner drives: per-frame and input callbacks that do nothing unless overridden, and
/// the last mouse position seen after the first frame (window pixels, origin top left, y down).

/// \headerfile ofBaseApp.h <sparkfield/sparkfield.h>
/// A program's application: derive from it, override the callbacks you need and hand an instance made with `new`
/// to ofStartApp, which owns it from then on. The order of the calls is on the page "The frame loop". Positions are
/// window pixels, the origin at the top left, y down; mouse buttons are 0 left, 1 middle, 2 right and 7 and up for
/// side buttons (the wheel is never a button: see mouseScrolled). No input callback comes before the first frame
/// has been shown.
class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;
    /// Once, after the window has opened and before the first update: load files, set the frame rate and the
    /// background here.
    virtual void setup();
    /// Once per frame before draw (not before the first frame's draw): move the program's state on.
    virtual void update();
    /// Once per frame: draw it. The window was cleared to the background (unless auto-clear is off) and set up for
    /// window-pixel drawing (unless auto screen setup is off).
    virtual void draw();
    /// Once, when the program ends (Escape, the window closed, ofExit, a signal), before exitEvent and before the
    /// application is deleted.
    virtual void exit();
    /// The window's drawable size changed to `width` x `height` pixels (also on entering and leaving full screen).
    virtual void windowResized(int width, int height);
    /// A key was pressed, or repeats while held. `key` is the character's byte (Latin-1, e.g. 'a', 'A', ' ', 13 for
    /// Return, 27 for Escape) or an OF_KEY_ code for keys without a character (arrows, F1 to F12, ...). The
    /// modifiers alone never arrive here: ask ofKeyIsDown(OF_KEY_SHIFT) and the like.
    virtual void keyPressed(int key);
    /// The key reported to keyPressed as `key` was released (the same code even if a modifier changed meanwhile).
    virtual void keyReleased(int key);
    /// The pointer moved to (`x`, `y`) with no button held.
    virtual void mouseMoved(int x, int y);
    /// The pointer moved to (`x`, `y`) with a button held; `button` is the one pressed or released last.
    virtual void mouseDragged(int x, int y, int button);
    /// `button` was pressed at (`x`, `y`).
    virtual void mousePressed(int x, int y, int button);
    /// Called after mouseReleasedAt for the same release.
    virtual void mouseReleased();
    /// `button` was released at (`x`, `y`).
    virtual void mouseReleasedAt(int x, int y, int button);
    /// The wheel (or a touchpad's scrolling): steps across and down, one wheel step being 1.0; `dy` > 0 is away
    /// from the user (the wheel's up), `dx` > 0 to the right. mouseX and mouseY hold the pointer's place.
    virtual void mouseScrolled(float dx, float dy);
    /// A buffer the sound stream recorded (ofSoundStreamSetup with input channels): `input` holds `bufferSize`
    /// frames of `channels` interleaved samples, -1 to 1. Runs on the stream's thread (see ofSoundStream.h).
    virtual void audioIn(float* input, int bufferSize, int channels);
    /// A buffer for the sound stream to play: fill `output`, `bufferSize` frames of `channels` interleaved samples,
    /// -1 to 1 (it comes as silence). Runs on the stream's thread (see ofSoundStream.h).
    virtual void audioOut(float* output, int bufferSize, int channels);

    /// The pointer's last position across the window, in pixels (0 until the first move after the first frame).
    int mouseX = 0;
    /// The pointer's last position down the window, in pixels (0 until the first move after the first frame).
    int mouseY = 0;
};
