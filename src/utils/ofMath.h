#pragma once
/// @file
/// The arithmetic of ranges that drawing programs reach for: mapping a value from one range to another, clamping,
/// interpolating, wrapping, distances and angles. Every function is defined for every input: an empty input range
/// maps to the start of the output range, and NaN stays NaN.

/// The distance between (`x1`, `y1`) and (`x2`, `y2`).
float ofDist(float x1, float y1, float x2, float y2);
/// `value` taken from [`inMin`, `inMax`] to [`outMin`, `outMax`] along a straight line (either range may run
/// downwards); with `clamp`, the result stays inside the output range. An empty input range (`inMin` == `inMax`)
/// gives `outMin`.
float ofMap(float value, float inMin, float inMax, float outMin, float outMax, bool clamp = false);
/// `value` kept inside [`min`, `max`] (the bounds may come in either order).
float ofClamp(float value, float min, float max);
/// The value `amount` of the way from `start` to `stop`: `start` at 0, `stop` at 1.
float ofLerp(float start, float stop, float amount);
/// `value` wrapped into [`from`, `to`), as an angle wraps into [0, 360): ofWrap(370, 0, 360) is 10. An empty range
/// gives `from`.
float ofWrap(float value, float from, float to);
/// Degrees in radians.
float ofDegToRad(float degrees);
/// Radians in degrees.
float ofRadToDeg(float radians);
