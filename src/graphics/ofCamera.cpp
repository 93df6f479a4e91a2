/*
 * Turns a camera's position, orientation, field of view and clip planes into the projection and
 * view matrices, which begin puts in force and end takes away again. What was never set is worked
 * out from the viewport at the time of asking: an unplaced camera stands on the z axis where the
 * viewport's height just fills its view, and unset clip planes are fractions and multiples of that
 * distance. The setters refuse values that would spoil the matrices, with an error line and the
 * old value kept. worldToScreen and screenToWorld use the same matrices, so they work without
 * begin.
 */
#include "ofCamera.h"

#include <cmath>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofRendererInUse.h"
#include "ofTransform.h"

namespace {

bool finite(const ofPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

}  // namespace

void ofCamera::setPosition(const ofPoint& where) {
    if (!finite(where)) {
        ofLogf(OF_ERROR, "ofCamera::setPosition: (%g, %g, %g) is no place; the camera stays where it is", where.x,
               where.y, where.z);
        return;
    }
    position = where;
    // From here on the position no longer follows the viewport's height and the field of view.
    placed = true;
}

void ofCamera::setOrientation(const ofQuaternion& turned) {
    if (!std::isfinite(turned.x) || !std::isfinite(turned.y) || !std::isfinite(turned.z) || !std::isfinite(turned.w)) {
        ofLogf(OF_ERROR,
               "ofCamera::setOrientation: a quaternion with a part that is no number; the camera keeps its "
               "orientation");
        return;
    }
    orientation = turned.normalized();
}

// The view's axes in the world are the orientation's turns of x, y and -z: the look-at's rows.
void ofCamera::lookAt(const ofPoint& target, const ofPoint& up) {
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    // The place the camera has now, which for an unplaced one is the default in front of the
    // origin.
    const ofPoint from = positionFor(height);
    const ofPoint forward = (target - from).normalized();
    const ofPoint side = forward.cross(up).normalized();
    // normalized gives (0, 0, 0) for a zero length, so this catches a target at the camera itself
    // and an up along the line of sight, where no sideways axis exists.
    if (!finite(target) || !finite(up) || forward.lengthSquared() == 0.0f || side.lengthSquared() == 0.0f) {
        ofLogf(OF_ERROR,
               "ofCamera::lookAt: the camera at (%g, %g, %g) cannot look at (%g, %g, %g) with (%g, %g, %g) up; it "
               "keeps its orientation",
               from.x, from.y, from.z, target.x, target.y, target.z, up.x, up.y, up.z);
        return;
    }
    // Side and forward are unit vectors at right angles, so their cross product needs no
    // normalising. From (0, 0, 10) towards the origin with (0, 1, 0) up, side is (1, 0, 0), upward
    // (0, 1, 0) and the trace 3, which gives s = 4 and the quaternion (0, 0, 0, 1): no turn.
    const ofPoint upward = side.cross(forward);
    // The rotation whose columns are side, upward and -forward, as a quaternion.
    const float m00 = side.x, m11 = upward.y, m22 = -forward.z;
    const float trace = m00 + m11 + m22;
    ofQuaternion q;
    // In each branch s is four times one part of the quaternion, chosen so that the divisions stay
    // away from 0. Looking along +z with y up has trace -1 and w = 0, so the m11 branch takes over
    // with s = 4 and gives (0, 1, 0, 0), a half turn about y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = ofQuaternion((upward.z + forward.y) / s, (-forward.x - side.z) / s, (side.y - upward.x) / s, 0.25f * s);
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = ofQuaternion(0.25f * s, (upward.x + side.y) / s, (-forward.x + side.z) / s, (upward.z + forward.y) / s);
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = ofQuaternion((upward.x + side.y) / s, 0.25f * s, (-forward.y + upward.z) / s, (-forward.x - side.z) / s);
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = ofQuaternion((-forward.x + side.z) / s, (-forward.y + upward.z) / s, 0.25f * s, (side.y - upward.x) / s);
    }
    // Fixes a default position in place, since the orientation was worked out from it and would
    // miss the target if a resize moved the camera.
    position = from;
    placed = true;
    orientation = q.normalized();
}

void ofCamera::setFov(float degrees) {
    // Written as a negated range so that NaN is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        ofLogf(OF_ERROR, "ofCamera::setFov: %g is no field of view (above 0, below 180 degrees); it stays %g", degrees,
               fov);
        return;
    }
    fov = degrees;
}

void ofCamera::setNearClip(float distance) {
    // The far plane is compared only once it has been set. To move from 1..10 to 20..100, set the
    // far plane first: a near plane of 20 is refused while the far one is 10.
    if (!(distance > 0.0f) || !std::isfinite(distance) || (farClip > 0.0f && !(distance < farClip))) {
        ofLogf(OF_ERROR, "ofCamera::setNearClip: %g is no near plane (above 0, nearer than the far plane); it stays %g",
               distance, nearClip);
        return;
    }
    nearClip = distance;
}

void ofCamera::setFarClip(float distance) {
    if (!(distance > 0.0f) || !std::isfinite(distance) || (nearClip > 0.0f && !(distance > nearClip))) {
        ofLogf(OF_ERROR, "ofCamera::setFarClip: %g is no far plane (above 0, farther than the near plane); it stays %g",
               distance, farClip);
        return;
    }
    farClip = distance;
}

float ofCamera::getNearClip() const {
    if (nearClip > 0.0f) return nearClip;
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    return fillingDistance(height) / 10.0f;
}

float ofCamera::getFarClip() const {
    if (farClip > 0.0f) return farClip;
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    return fillingDistance(height) * 10.0f;
}

// The distance at which `height` units fill the vertical field of view: 600 units at 90 degrees
// give 300 / tan 45 = 300, and so default clip planes at 30 and 3000.
float ofCamera::fillingDistance(float height) const {
    return height * 0.5f / static_cast<float>(std::tan(fov * 0.5 * M_PI / 180.0));
}

ofPoint ofCamera::positionFor(float height) const {
    return placed ? position : ofPoint(0.0f, 0.0f, fillingDistance(height));
}

ofPoint ofCamera::getPosition() const {
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    return positionFor(height);
}

// The viewport drawing goes to (the window's, or a target's while it is begun); the window's size without one.
void ofCamera::surfaceSize(float& width, float& height) const {
    int viewport[4] = {0, 0, ofWindowWidth(), ofWindowHeight()};
    if (ofHasWindow()) sparkfield::ofRendererInUse().getViewport(viewport);
    // At least 1, so that an empty viewport causes no division by 0 in the aspect ratio or in
    // screenToWorld.
    width = static_cast<float>(viewport[2] > 0 ? viewport[2] : 1);
    height = static_cast<float>(viewport[3] > 0 ? viewport[3] : 1);
}

ofMatrix4x4 ofCamera::getViewMatrix() const {
    // A view undoes the camera's own placing, hence the inverse turn and the negated position.
    ofMatrix4x4 view = ofMatrix4x4::rotation(orientation.inverse());
    const ofPoint at = getPosition();
    view.translate(-at.x, -at.y, -at.z);
    return view;
}

ofMatrix4x4 ofCamera::getProjectionMatrix() const {
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    const double nearPlane = getNearClip(), farPlane = getFarClip();
    // One world unit is one pixel here, with the origin of the view in the middle of the viewport.
    if (ortho)
        return ofMatrix4x4::orthographic(-width * 0.5, width * 0.5, -height * 0.5, height * 0.5, nearPlane, farPlane);
    return ofMatrix4x4::perspective(fov, static_cast<double>(width) / height, nearPlane, farPlane);
}

void ofCamera::begin() {
    if (!ofHasWindow("ofCamera::begin")) return;
    // There is one pair of saved matrices; a second begin would overwrite the caller's with the
    // camera's own.
    if (begun) {
        ofLogf(OF_ERROR, "ofCamera::begin: the camera is begun already (a begin without its end); it goes on as it is");
        return;
    }
    begun = true;
    savedProjection = sparkfield::ofProjectionMatrix();
    savedModelView = sparkfield::ofModelViewMatrix();
    // The matrices are worked out once, here: moving the camera or changing its lens before end
    // shows at the next begin.
    sparkfield::ofSetMatrices(getProjectionMatrix(), getViewMatrix());
}

void ofCamera::end() {
    if (!begun) {
        ofLogf(OF_ERROR, "ofCamera::end: the camera is not begun (an end without its begin)");
        return;
    }
    begun = false;
    sparkfield::ofSetMatrices(savedProjection, savedModelView);
}

ofPoint ofCamera::worldToScreen(const ofPoint& world) const {
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    const ofPoint clip = getProjectionMatrix() * (getViewMatrix() * world);
    // Clip coordinates run from -1 to 1 with y up, the screen's from its top left with y down: at
    // 800 x 600, clip (0, 0.5) lands at (400, 150).
    return ofPoint((clip.x + 1.0f) * 0.5f * width, (1.0f - clip.y) * 0.5f * height, (clip.z + 1.0f) * 0.5f);
}

ofPoint ofCamera::screenToWorld(const ofPoint& screen) const {
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    // The exact reverse of worldToScreen's mapping: (400, 150) at 800 x 600 gives clip (0, 0.5)
    // again. screen.z is the depth worldToScreen returns, from 0 to 1 between the clip planes, and
    // picks the point along the line of sight.
    const ofPoint clip(screen.x / width * 2.0f - 1.0f, 1.0f - screen.y / height * 2.0f, screen.z * 2.0f - 1.0f);
    return (getProjectionMatrix() * getViewMatrix()).inverse() * clip;
}
