#include "ofRandom.h"

#include <algorithm>
#include <cmath>

#include "../core/ofCurrentWindow.h"
#include "../platform/platformTime.h"

namespace {

// A 64-bit linear congruential generator; its top 15 bits are the draw (the low bits of an LCG are weak).
std::uint64_t generatorState = 1;

float draw() {
    generatorState = generatorState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(generatorState >> 49);
}

float randomBetween(float a, float b) {
    if (a == b) return a;
    const float low = std::min(a, b);
    const float high = std::max(a, b), range = high - low;
    if (std::isfinite(range)) return low + draw() * range * 0x1p-15f;
    // Bounds wider apart than a float spans (-3e38 to 3e38) are scaled in double, and the sum rounded back below
    // the upper bound.
    const float far = static_cast<float>(low + static_cast<double>(draw()) * 0x1p-15 * (double(high) - low));
    return far < high ? far : std::nextafter(high, low);
}

}  // namespace

void ofSeedRandom() { ofSeedRandom(sparkfield::platformTickCount()); }

void ofSeedRandom(std::uint32_t seed) { generatorState = seed; }

float ofRandom(float max) { return randomBetween(0.0f, max); }

float ofRandom(float min, float max) { return randomBetween(min, max); }

float ofRandomSigned() { return draw() * 0x1p-15f * 2.0f - 1.0f; }

float ofRandomAcrossWidth() { return randomBetween(0.0f, static_cast<float>(ofWindowWidth())); }

float ofRandomAcrossHeight() { return randomBetween(0.0f, static_cast<float>(ofWindowHeight())); }
