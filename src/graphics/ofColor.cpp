/*
 * Converts colours between 0-255 components, packed hex and hue-saturation-brightness, and mixes
 * them. The way back from components rests on the largest and the smallest: their difference gives
 * hue and saturation, the largest alone gives brightness. Mixing does not clamp, so an amount
 * outside 0-1 goes past either colour; packing into hex does.
 */
#include "ofColor.h"

#include <algorithm>
#include <cmath>

namespace {

int hexComponent(float component) {
    if (!(component > 0.0f)) return 0;  // NaN included
    // The upper bound is tested before rounding, so infinity or a huge value never reaches lround.
    return component >= 255.0f ? 255 : static_cast<int>(std::lround(component));
}

float largest(const ofColor& c) { return std::max({c.r, c.g, c.b}); }
float smallest(const ofColor& c) { return std::min({c.r, c.g, c.b}); }

}  // namespace

// The constexpr constructor makes these constant-initialised, so dynamic initialisers in other
// files can already read them.
const ofColor ofColor::white(255, 255, 255);
const ofColor ofColor::black(0, 0, 0);
const ofColor ofColor::grey(128, 128, 128);
const ofColor ofColor::red(255, 0, 0);
const ofColor ofColor::green(0, 255, 0);
const ofColor ofColor::blue(0, 0, 255);
const ofColor ofColor::yellow(255, 255, 0);
const ofColor ofColor::cyan(0, 255, 255);
const ofColor ofColor::magenta(255, 0, 255);
const ofColor ofColor::orange(255, 165, 0);

ofColor ofColor::fromHex(int hex, float alpha) {
    return ofColor(static_cast<float>((hex >> 16) & 0xFF), static_cast<float>((hex >> 8) & 0xFF),
                   static_cast<float>(hex & 0xFF), alpha);
}

ofColor ofColor::fromHsb(float hue, float saturation, float brightness, float alpha) {
    if (!std::isfinite(hue) || std::isnan(saturation) || std::isnan(brightness)) {
        const float none = std::nanf("");
        return ofColor(none, none, none, alpha);
    }
    // fmod keeps the sign: -390 gives -30, which the next step turns into 330.
    float wrapped = std::fmod(hue, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    const float s = std::clamp(saturation, 0.0f, 1.0f), v = std::clamp(brightness, 0.0f, 1.0f) * 255.0f;
    const float sector = wrapped / 60.0f;
    // A tiny negative hue can round to exactly 360 when wrapped, which makes sector 6; the
    // remainder brings it back to 0, red.
    const int index = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    // Hue 90 at full saturation and brightness has index 1 and f 0.5, so p is 0, q is 127.5 and
    // the colour is (127.5, 255, 0).
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0:
            return ofColor(v, t, p, alpha);
        case 1:
            return ofColor(q, v, p, alpha);
        case 2:
            return ofColor(p, v, t, alpha);
        case 3:
            return ofColor(p, q, v, alpha);
        case 4:
            return ofColor(t, p, v, alpha);
        default:
            return ofColor(v, p, q, alpha);
    }
}

int ofColor::getHex() const { return (hexComponent(r) << 16) | (hexComponent(g) << 8) | hexComponent(b); }

float ofColor::getHue() const {
    const float top = largest(*this), range = top - smallest(*this);
    if (!(range > 0.0f)) return 0.0f;
    float hue;
    if (top == r)
        hue = (g - b) / range;
    else if (top == g)
        hue = 2.0f + (b - r) / range;
    else
        hue = 4.0f + (r - g) / range;
    hue *= 60.0f;
    if (hue < 0.0f) hue += 360.0f;
    return hue < 360.0f ? hue : 0.0f;  // a hue just below 0 rounds up to 360 when it wraps
}

float ofColor::getSaturation() const {
    const float top = largest(*this);
    // Black has no largest component to divide by and counts as unsaturated.
    return top > 0.0f ? (top - smallest(*this)) / top : 0.0f;
}

float ofColor::getBrightness() const { return largest(*this) / 255.0f; }

ofColor ofColor::lerp(const ofColor& target, float amount) const {
    return ofColor(r + (target.r - r) * amount, g + (target.g - g) * amount, b + (target.b - b) * amount,
                   a + (target.a - a) * amount);
}
