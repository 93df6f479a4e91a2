#pragma once
/// @file
/// A camera the user turns with the mouse: it orbits a target, looking at it from a distance. A drag with the left
/// button turns it about the target (across: about the world's y axis; up and down: about its own x axis); a drag
/// with the right button, or the left one with Shift held, moves it and the target across the view (the target's
/// plane following the pointer); the wheel brings it nearer (away from the user) or farther; a double click puts it
/// back as it started. It takes the mouse from the core events while its input is enabled (from the start); the
/// program's own callbacks receive the same input too.
#include "../core/ofEvents.h"
#include "ofCamera.h"

/// \headerfile ofEasyCam.h <sparkfield/sparkfield.h>
/// An orbiting camera, at the start looking at the origin from +z at the distance from which the plane z = 0 shows
/// one unit a pixel. It listens to the core events for its life, so it neither copies nor moves; its position is
/// where it orbits as of its last begin() or input.
class ofEasyCam : public ofCamera {
public:
    ofEasyCam();
    ~ofEasyCam() override;
    ofEasyCam(const ofEasyCam&) = delete;
    ofEasyCam& operator=(const ofEasyCam&) = delete;

    /// The point it orbits and looks at.
    void setTarget(const ofPoint& target);
    /// The point it orbits.
    ofPoint getTarget() const { return target; }
    /// How far it is from the target (above 0); 0, the start, for the distance of one unit a pixel.
    void setDistance(float distance);
    /// How far it is from the target now.
    float getDistance() const;
    /// Looking at the target from +z again, at the distance it started with.
    void reset();
    /// As the camera's, placed first where it orbits (at the distance of one unit a pixel of the surface drawn to,
    /// unless a distance is set).
    void begin() override;
    /// Whether drags, the wheel and double clicks turn, move and bring it nearer.
    void enableMouseInput() { input = true; }
    /// The mouse moves it no more (a drag under way ends).
    void disableMouseInput();
    /// Whether the mouse moves it.
    bool getMouseInputEnabled() const { return input; }

private:
    void pressed(ofMouseEventArgs& mouse);
    void dragged(ofMouseEventArgs& mouse);
    void released(ofMouseEventArgs& mouse);
    void scrolled(ofScrollEventArgs& scroll);
    // Where it is from the target, its distance and its orientation.
    void place();

    ofPoint target;
    float distance = 0.0f;
    bool input = true;
    enum class Drag { none, turn, move } drag = Drag::none;
    int lastX = 0, lastY = 0;
    int lastClickMillis = -1000, lastClickX = 0, lastClickY = 0;
};
