/*
 * Stateless range arithmetic in float; ofMap leans on ofClamp, which sorts its bounds, so an
 * output range that runs downwards clamps too.
 */
#include "ofMath.h"

#include <algorithm>
#include <cmath>

float ofDist(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

float ofMap(float value, float inMin, float inMax, float outMin, float outMax, bool clamp) {
    // An empty input range would divide by zero below.
    if (inMin == inMax) return outMin;
    const float mapped = outMin + (value - inMin) / (inMax - inMin) * (outMax - outMin);
    return clamp ? ofClamp(mapped, outMin, outMax) : mapped;
}

float ofClamp(float value, float min, float max) {
    if (std::isnan(value)) return value;
    return std::min(std::max(value, std::min(min, max)), std::max(min, max));
}

// The amount is not clamped: between 0 and 10, 1.5 gives 15.
float ofLerp(float start, float stop, float amount) { return start + (stop - start) * amount; }

float ofWrap(float value, float from, float to) {
    if (from == to) return from;
    const float low = std::min(from, to), range = std::max(from, to) - low;
    // fmod keeps the dividend's sign: -30 in [0, 360) stays -30 here, and adding the range makes
    // it 330.
    float wrapped = std::fmod(value - low, range);
    if (wrapped < 0.0f) wrapped += range;
    // fmod of a value just below a multiple may round up to the range itself.
    return wrapped >= range ? low : low + wrapped;
}

float ofDegToRad(float degrees) { return degrees * 0.017453292519943295f; }

float ofRadToDeg(float radians) { return radians * 57.29577951308232f; }
