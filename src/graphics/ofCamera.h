#pragma once
/// @file
/// A camera for 3-D drawing: where it is, which way it looks, how it projects (a perspective of a field of view, or
/// parallel), between which depths it sees. Drawing between begin() and end() is in the world's coordinates: x to the
/// right, y up, z towards the default camera, which sits on the z axis at the distance from which the plane z = 0
/// shows one unit a pixel, looking at the origin (the middle of the window). Outside begin() and end() drawing is in
/// window pixels as ever. Depth is tested only where ofEnableDepthTest asks it; each frame and each target's clear
/// clears depth to the farthest.
#include "../core/ofPoint.h"
#include "../utils/ofMatrix4x4.h"
#include "../utils/ofQuaternion.h"

/// \headerfile ofCamera.h <sparkfield/sparkfield.h>
/// A camera. Its setters take only values it can see with (one OF_ERROR line otherwise, the value kept); begin and
/// end need the window, and pair up.
class ofCamera {
public:
    /// The default camera: field of view 60 degrees, perspective, near and far planes set at begin() to a tenth of
    /// and ten times the distance at which the window's height fills the view, and there on the z axis until
    /// setPosition or lookAt place it.
    ofCamera() = default;
    virtual ~ofCamera() = default;

    /// Where the camera is, in world coordinates (no coordinate may be NaN or infinite).
    void setPosition(const ofPoint& position);
    /// Where the camera is (on the z axis at the filling distance until it is placed).
    ofPoint getPosition() const;
    /// Which way the camera turns from looking down -z with y up.
    void setOrientation(const ofQuaternion& orientation);
    /// Which way the camera is turned.
    ofQuaternion getOrientation() const { return orientation; }
    /// Turns the camera to look at `target`, `up` saying which way is up (the world's y by default); where the
    /// target is where the camera is, or `up` lies along the line of sight, one OF_ERROR line and no turn.
    void lookAt(const ofPoint& target, const ofPoint& up = ofPoint(0.0f, 1.0f, 0.0f));
    /// The vertical field of view of the perspective, above 0 and below 180 degrees.
    void setFov(float degrees);
    /// The vertical field of view in degrees.
    float getFov() const { return fov; }
    /// The nearest and farthest depths seen, in front of the camera: near above 0, far beyond near. 0, the default,
    /// sets them at begin() as the default camera has them.
    void setNearClip(float distance);
    /// The farthest depth seen (0, the default: set at begin()).
    void setFarClip(float distance);
    /// The near plane's distance, as begin() takes it now.
    float getNearClip() const;
    /// The far plane's distance, as begin() takes it now.
    float getFarClip() const;
    /// A parallel projection, one world unit a pixel at any depth, or the perspective again.
    void enableOrtho() { ortho = true; }
    /// The perspective again.
    void disableOrtho() { ortho = false; }
    /// Whether the projection is parallel.
    bool getOrtho() const { return ortho; }

    /// Drawing goes through the camera from now (into the window, or the target begun), until end().
    virtual void begin();
    /// Drawing in window pixels again, the transform as it was at begin().
    void end();

    /// The view (world to the camera's eye) and the projection (for the window, or the surface drawing goes to).
    ofMatrix4x4 getViewMatrix() const;
    /// The projection, for the surface drawing goes to now.
    ofMatrix4x4 getProjectionMatrix() const;
    /// Where a point of the world shows on the window: x and y in window pixels from the top left, z its depth from
    /// 0 at the near plane to 1 at the far one.
    ofPoint worldToScreen(const ofPoint& world) const;
    /// The point of the world that shows at window pixel (x, y) at depth z (0 near, 1 far).
    ofPoint screenToWorld(const ofPoint& screen) const;

protected:
    /// The distance at which the view's height spans `height` pixels.
    float fillingDistance(float height) const;
    /// The size of the surface drawing goes to (the window's, or a target's while it is begun).
    void surfaceSize(float& width, float& height) const;

private:
    ofPoint positionFor(float height) const;

    ofPoint position;
    bool placed = false;  // set by setPosition or lookAt; until then on the z axis at the filling distance
    ofQuaternion orientation;
    float fov = 60.0f;
    float nearClip = 0.0f, farClip = 0.0f;
    bool ortho = false;
    bool begun = false;
    ofMatrix4x4 savedProjection, savedModelView;
};
