/*
 * Builds rotations from half angles, chains them by multiplication, turns points and blends
 * between two rotations. fromAxisAngle() and normalized() fall back to no rotation when a length
 * is zero, NaN or infinite. The other methods take the parts as they stand, so a quaternion that
 * has drifted from length 1 needs normalized() before it is applied.
 */
#include "ofQuaternion.h"

#include <cmath>

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

}  // namespace

ofQuaternion ofQuaternion::fromAxisAngle(float degrees, const ofPoint& axis) {
    const float length = axis.length();
    if (!(length > 0.0f) || !std::isfinite(length)) return ofQuaternion();
    const double half = degrees / degreesPerRadian * 0.5;
    // Dividing by the axis length here accepts an axis of any length: 90 degrees about (0, 0, 2)
    // gives s = 0.7071 / 2, hence z = 0.7071 and w = 0.7071.
    const float s = static_cast<float>(std::sin(half)) / length;
    return ofQuaternion(axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half)));
}

ofQuaternion ofQuaternion::operator*(const ofQuaternion& r) const {
    return ofQuaternion(w * r.x + x * r.w + y * r.z - z * r.y, w * r.y - x * r.z + y * r.w + z * r.x,
                        w * r.z + x * r.y - y * r.x + z * r.w, w * r.w - x * r.x - y * r.y - z * r.z);
}

// v + 2w(q x v) + 2q x (q x v), q the vector part.
ofPoint ofQuaternion::rotated(const ofPoint& point) const {
    const ofPoint q(x, y, z);
    const ofPoint t = q.cross(point) * 2.0f;
    return point + t * w + q.cross(t);
}

ofQuaternion ofQuaternion::normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 0.0f) || !std::isfinite(length)) return ofQuaternion();
    return ofQuaternion(x / length, y / length, z / length, w / length);
}

ofQuaternion ofQuaternion::slerp(const ofQuaternion& other, float amount) const {
    double cosine = static_cast<double>(x) * other.x + static_cast<double>(y) * other.y +
                    static_cast<double>(z) * other.z + static_cast<double>(w) * other.w;
    // q and -q are one rotation: the shorter arc goes to whichever is nearer.
    const double sign = cosine < 0.0 ? -1.0 : 1.0;
    cosine *= sign;
    double from = 1.0 - amount, to = amount * sign;
    // Close to 1 the sine nears zero and the division loses its meaning, so the linear weights
    // stay and normalized() restores the length. A cosine rounded above 1 is also kept away from
    // acos.
    if (cosine < 0.9995) {
        const double angle = std::acos(cosine), sine = std::sin(angle);
        from = std::sin((1.0 - amount) * angle) / sine;
        to = std::sin(amount * angle) / sine * sign;
    }
    return ofQuaternion(static_cast<float>(from * x + to * other.x), static_cast<float>(from * y + to * other.y),
                        static_cast<float>(from * z + to * other.z), static_cast<float>(from * w + to * other.w))
        .normalized();
}

float ofQuaternion::angleDegrees() const {
    const double clamped = std::fmin(1.0, std::fabs(static_cast<double>(w)));
    return static_cast<float>(2.0 * std::acos(clamped) * degreesPerRadian);
}

ofPoint ofQuaternion::axis() const {
    // Follows the fabs in angleDegrees(): 270 degrees about +z has w = -0.7071 and reads as 90
    // degrees about -z.
    const ofPoint vector = ofPoint(x, y, z) * (w < 0.0f ? -1.0f : 1.0f);
    return vector.length() > 0.0f ? vector.normalized() : ofPoint(1.0f, 0.0f, 0.0f);
}
