#pragma once
/// @file
/// A point of three floats, and the 2-D vector the particles use for positions and velocities (z stays 0), with the
/// arithmetic of vectors: sums, differences, scaling, lengths, dot and cross products, rotation and interpolation.
/// Every operation is defined for every input: a vector of length 0 normalises to (0, 0, 0), and NaN or an infinity in
/// a coordinate goes through the arithmetic as IEEE floats say.
#include <cmath>

/// \headerfile ofPoint.h <sparkfield/sparkfield.h>
/// A point or vector: x and y in window pixels where it is a place on the window, z unused by the 2-D drawing.
class ofPoint {
public:
    /// The point (`x`, `y`, `z`); (0, 0, 0) by default.
    constexpr ofPoint(float x = 0.0f, float y = 0.0f, float z = 0.0f) : x(x), y(y), z(z) {}
    virtual ~ofPoint() = default;
    /// A copy of `point`.
    ofPoint(const ofPoint& point) = default;
    /// Takes the coordinates of `point`.
    ofPoint& operator=(const ofPoint& point) = default;

    /// Adds `other` coordinate by coordinate.
    ofPoint& operator+=(const ofPoint& other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    /// Subtracts `other` coordinate by coordinate.
    ofPoint& operator-=(const ofPoint& other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    /// Scales every coordinate by `factor`.
    ofPoint& operator*=(float factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    /// Divides every coordinate by `divisor` (by 0: infinities or NaN, as floats divide).
    ofPoint& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        z /= divisor;
        return *this;
    }

    /// The length squared (cheaper than length, for comparisons).
    float lengthSquared() const { return x * x + y * y + z * z; }
    /// The length.
    float length() const { return std::sqrt(lengthSquared()); }
    /// The distance to `other`.
    float distance(const ofPoint& other) const { return ofPoint(x - other.x, y - other.y, z - other.z).length(); }
    /// The dot product with `other`.
    float dot(const ofPoint& other) const { return x * other.x + y * other.y + z * other.z; }
    /// The cross product with `other`: at right angles to both, as long as the area they span, its direction by the
    /// right-hand rule (x cross y is z).
    ofPoint cross(const ofPoint& other) const {
        return ofPoint(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
    }
    /// The same direction at length 1; (0, 0, 0) for a vector of length 0.
    ofPoint normalized() const {
        const float size = length();
        return size > 0.0f ? ofPoint(x / size, y / size, z / size) : ofPoint();
    }
    /// The point `amount` of the way to `other`: itself at 0, `other` at 1, beyond them outside [0, 1].
    ofPoint interpolated(const ofPoint& other, float amount) const {
        return ofPoint(x + (other.x - x) * amount, y + (other.y - y) * amount, z + (other.z - z) * amount);
    }
    /// Rotated by `degrees` about the z axis (clockwise on the window, whose y grows downwards); z kept.
    ofPoint rotated(float degrees) const {
        const float radians = degrees * 0.017453292519943295f;
        const float c = std::cos(radians), s = std::sin(radians);
        return ofPoint(x * c - y * s, x * s + y * c, z);
    }

    float x;  ///< across
    float y;  ///< down
    float z;  ///< depth
};

/// The sum, coordinate by coordinate.
inline ofPoint operator+(ofPoint a, const ofPoint& b) { return a += b; }
/// The difference, coordinate by coordinate.
inline ofPoint operator-(ofPoint a, const ofPoint& b) { return a -= b; }
/// The point scaled by `factor`.
inline ofPoint operator*(ofPoint a, float factor) { return a *= factor; }
/// The point scaled by `factor`.
inline ofPoint operator*(float factor, ofPoint a) { return a *= factor; }
/// The point divided by `divisor`.
inline ofPoint operator/(ofPoint a, float divisor) { return a /= divisor; }
/// The point turned around: every coordinate negated.
inline ofPoint operator-(const ofPoint& a) { return ofPoint(-a.x, -a.y, -a.z); }
/// Whether every coordinate is equal (NaN equals nothing, itself included).
inline bool operator==(const ofPoint& a, const ofPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
/// Whether any coordinate differs.
inline bool operator!=(const ofPoint& a, const ofPoint& b) { return !(a == b); }

/// \headerfile ofPoint.h <sparkfield/sparkfield.h>
/// A 2-D vector: an ofPoint whose z is 0. Its arithmetic gives 2-D vectors again.
class ofxVec2f : public ofPoint {
public:
    /// (0, 0).
    constexpr ofxVec2f() = default;
    /// (`x`, `y`).
    constexpr ofxVec2f(float x, float y) : ofPoint(x, y, 0.0f) {}
    /// The vector of `point`'s x, y and z.
    constexpr ofxVec2f(const ofPoint& point) : ofPoint(point) {}
    ~ofxVec2f() override = default;
    /// A copy of `vector`.
    ofxVec2f(const ofxVec2f& vector) = default;
    /// Takes the coordinates of `vector`.
    ofxVec2f& operator=(const ofxVec2f& vector) = default;

    /// The same direction at length 1; (0, 0) for a vector of length 0.
    ofxVec2f normalized() const { return ofPoint::normalized(); }
    /// The vector `amount` of the way to `other`.
    ofxVec2f interpolated(const ofPoint& other, float amount) const { return ofPoint::interpolated(other, amount); }
    /// Rotated by `degrees` (clockwise on the window, whose y grows downwards).
    ofxVec2f rotated(float degrees) const { return ofPoint::rotated(degrees); }
    /// The vector turned a quarter clockwise on the window, at the same length: (-y, x).
    ofxVec2f perpendicular() const { return ofxVec2f(-y, x); }
};

/// The sum of two 2-D vectors.
inline ofxVec2f operator+(const ofxVec2f& a, const ofxVec2f& b) { return ofxVec2f(a.x + b.x, a.y + b.y); }
/// The difference of two 2-D vectors.
inline ofxVec2f operator-(const ofxVec2f& a, const ofxVec2f& b) { return ofxVec2f(a.x - b.x, a.y - b.y); }
/// The 2-D vector scaled by `factor`.
inline ofxVec2f operator*(const ofxVec2f& a, float factor) { return ofxVec2f(a.x * factor, a.y * factor); }
/// The 2-D vector scaled by `factor`.
inline ofxVec2f operator*(float factor, const ofxVec2f& a) { return ofxVec2f(a.x * factor, a.y * factor); }
/// The 2-D vector divided by `divisor`.
inline ofxVec2f operator/(const ofxVec2f& a, float divisor) { return ofxVec2f(a.x / divisor, a.y / divisor); }
/// The 2-D vector turned around.
inline ofxVec2f operator-(const ofxVec2f& a) { return ofxVec2f(-a.x, -a.y); }
