#pragma once
/// @file
/// Smooth noise: simplex noise in one to four dimensions, a fixed function of its coordinates that changes gently
/// from one point to its neighbours and repeats nowhere nearby. It is computed from a fixed permutation with
/// additions, multiplications and floor only, so it gives the same values on every machine and in the browser;
/// seeding the random generator does not change it. NaN or an infinite coordinate gives NaN.

/// Noise at `x` in [0, 1].
float ofNoise(float x);
/// Noise at (`x`, `y`) in [0, 1].
float ofNoise(float x, float y);
/// Noise at (`x`, `y`, `z`) in [0, 1].
float ofNoise(float x, float y, float z);
/// Noise at (`x`, `y`, `z`, `w`) in [0, 1].
float ofNoise(float x, float y, float z, float w);
/// Noise at `x` in [-1, 1]: ofNoise(x) * 2 - 1.
float ofSignedNoise(float x);
/// Noise at (`x`, `y`) in [-1, 1].
float ofSignedNoise(float x, float y);
/// Noise at (`x`, `y`, `z`) in [-1, 1].
float ofSignedNoise(float x, float y, float z);
/// Noise at (`x`, `y`, `z`, `w`) in [-1, 1].
float ofSignedNoise(float x, float y, float z, float w);
