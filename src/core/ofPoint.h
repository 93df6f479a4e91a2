#pragma once
/// @file
/// A point of three floats, and the 2-D vector the particles use for positions and velocities (z stays 0).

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

    float x;  ///< across
    float y;  ///< down
    float z;  ///< depth
};

/// \headerfile ofPoint.h <sparkfield/sparkfield.h>
/// A 2-D vector: an ofPoint whose z is 0.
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
};
