#pragma once
/// @file
/// The process-wide random generator: each draw is uniform over 0..32767. The helpers turn one draw into a float
/// with single-precision rounding at every step; a window dimension of 0 gives 0 without taking a draw.
#include <cstdint>

/// Seeds from a value that changes from run to run (milliseconds since the system started).
void ofSeedRandom();
/// Seeds with `seed`: the same seed gives the same draws.
void ofSeedRandom(std::uint32_t seed);
/// One draw r: r / 16384 - 1, from exactly -1.0 up to 0.99993896484375.
float ofRandomSigned();
/// One draw scaled into [0, `max`) (into [`max`, 0) for a negative `max`); 0 and no draw for a `max` of 0.
float ofRandom(float max);
/// One draw scaled into [`min`, `max`) (the bounds may come in either order); `min` and no draw where they are equal.
float ofRandom(float min, float max);
/// One draw scaled into [0, ofWindowWidth()); 0 and no draw for a width of 0.
float ofRandomAcrossWidth();
/// One draw scaled into [0, ofWindowHeight()); 0 and no draw for a height of 0.
float ofRandomAcrossHeight();
