#pragma once
/// @file
/// A point of three floats, and the 2-D vector the particles use for positions and velocities (z stays 0).

class ofPoint {
public:
    constexpr ofPoint(float x = 0.0f, float y = 0.0f, float z = 0.0f) : x(x), y(y), z(z) {}
    virtual ~ofPoint() = default;
    ofPoint(const ofPoint&) = default;
    ofPoint& operator=(const ofPoint&) = default;

    float x, y, z;
};

class ofxVec2f : public ofPoint {
public:
    constexpr ofxVec2f() = default;
    constexpr ofxVec2f(float x, float y) : ofPoint(x, y, 0.0f) {}
    constexpr ofxVec2f(const ofPoint& point) : ofPoint(point) {}
    ~ofxVec2f() override = default;
    ofxVec2f(const ofxVec2f&) = default;
    ofxVec2f& operator=(const ofxVec2f&) = default;
};
