#pragma once
/// @file
/// A rotation in 3-D as a unit quaternion: made from an axis and an angle, composed, applied to points, interpolated
/// along the shorter arc (slerp). Its matrix is ofMatrix4x4::rotation.
#include "../core/ofPoint.h"

/// \headerfile ofQuaternion.h <sparkfield/sparkfield.h>
/// The quaternion w + xi + yj + zk; a rotation where it has length 1 (what the makers give).
class ofQuaternion {
public:
    /// No rotation: (0, 0, 0, 1).
    constexpr ofQuaternion() = default;
    /// The quaternion of these parts, as given.
    constexpr ofQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// The rotation by `degrees` about `axis` (counter-clockwise looking down the axis towards its start, the
    /// right-hand rule); an axis of length 0 (or not finite) rotates nothing.
    static ofQuaternion fromAxisAngle(float degrees, const ofPoint& axis);

    /// This rotation after `right`: applied to a point, `right` turns it first.
    ofQuaternion operator*(const ofQuaternion& right) const;
    /// The point turned by this rotation.
    ofPoint rotated(const ofPoint& point) const;
    /// The opposite rotation (the conjugate, which is the inverse of a unit quaternion).
    ofQuaternion inverse() const { return ofQuaternion(-x, -y, -z, w); }
    /// The same rotation at length 1; no rotation for a quaternion of length 0.
    ofQuaternion normalized() const;
    /// The rotation `amount` of the way from this one to `other` (0 this, 1 `other`) along the shorter arc, at an
    /// even angular speed.
    ofQuaternion slerp(const ofQuaternion& other, float amount) const;
    /// The angle turned, 0 to 180 degrees, and the axis it turns about ((1, 0, 0) for no rotation).
    float angleDegrees() const;
    /// The axis it turns about, at length 1 ((1, 0, 0) for no rotation).
    ofPoint axis() const;

    float x = 0.0f;  ///< the i part
    float y = 0.0f;  ///< the j part
    float z = 0.0f;  ///< the k part
    float w = 1.0f;  ///< the real part
};
