#pragma once
/// @file
/// The application object the runner drives: per-frame and input callbacks that do nothing unless overridden, and
/// the last mouse position seen after the first frame (window pixels, origin top left, y down).

class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;
    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}
    virtual void windowResized(int /*width*/, int /*height*/) {}
    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}
    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    /// Called after mouseReleasedAt for the same release.
    virtual void mouseReleased() {}
    virtual void mouseReleasedAt(int /*x*/, int /*y*/, int /*button*/) {}
    /// The wheel (or a touchpad's scrolling): steps across and down, one wheel step being 1.0; dy > 0 is away from
    /// the user (the wheel's up), dx > 0 to the right. mouseX and mouseY hold the pointer's place.
    virtual void mouseScrolled(float /*dx*/, float /*dy*/) {}
    /// Nothing calls the audio operations; they mirror the audio events' record.
    virtual void audioIn(float* /*input*/, int /*bufferSize*/, int /*channels*/) {}
    virtual void audioOut(float* /*output*/, int /*bufferSize*/, int /*channels*/) {}

    int mouseX = 0;
    int mouseY = 0;
};
