#pragma once
/// @file
/// A colour of four floats on the 0-255 scale (red, green, blue, alpha), with the ways programs name colours: grey
/// levels, 0xRRGGBB numbers, hue-saturation-brightness, mixtures of two colours and a few named constants.

/// \headerfile ofColor.h <sparkfield/sparkfield.h>
/// A colour of four floats; inside the style record and for every operation here the components are on the 0-255
/// scale. The layer clamps them to 0-255 where it hands them to OpenGL, not before.
class ofColor {
public:
    /// Opaque black.
    constexpr ofColor() : ofColor(0.0f, 0.0f, 0.0f) {}
    /// The grey `grey` (0 black, 255 white) with `alpha` (255 opaque).
    constexpr explicit ofColor(float grey, float alpha = 255.0f) : ofColor(grey, grey, grey, alpha) {}
    /// The colour (`r`, `g`, `b`) with `alpha` (255 opaque).
    constexpr ofColor(float r, float g, float b, float a = 255.0f) : r(r), g(g), b(b), a(a) {}
    virtual ~ofColor() = default;
    /// A copy of `color`.
    ofColor(const ofColor& color) = default;
    /// Takes the components of `color`.
    ofColor& operator=(const ofColor& color) = default;

    /// The colour of `hex`, 0xRRGGBB (the top byte is ignored), with `alpha`.
    static ofColor fromHex(int hex, float alpha = 255.0f);
    /// The colour of `hue` in degrees (0 red, 120 green, 240 blue; wrapped into [0, 360)), `saturation` and
    /// `brightness` in 0-1 (clamped), with `alpha`. A hue that is no finite number, or a saturation or brightness
    /// that is NaN, gives NaN in red, green and blue rather than an arbitrary colour.
    static ofColor fromHsb(float hue, float saturation, float brightness, float alpha = 255.0f);

    /// The colour as 0xRRGGBB, each component clamped to 0-255 and rounded; alpha is left out.
    int getHex() const;
    /// The hue in degrees, [0, 360); 0 for a grey.
    float getHue() const;
    /// The saturation, 0-1: 0 for a grey, 1 for a pure hue.
    float getSaturation() const;
    /// The brightness, 0-1: the largest of red, green and blue over 255.
    float getBrightness() const;
    /// The colour `amount` of the way to `target`, alpha included: itself at 0, `target` at 1.
    ofColor lerp(const ofColor& target, float amount) const;

    float r;  ///< red
    float g;  ///< green
    float b;  ///< blue
    float a;  ///< alpha: 0 transparent, 255 opaque

    static const ofColor white;    ///< 255, 255, 255
    static const ofColor black;    ///< 0, 0, 0
    static const ofColor grey;     ///< 128, 128, 128
    static const ofColor red;      ///< 255, 0, 0
    static const ofColor green;    ///< 0, 255, 0
    static const ofColor blue;     ///< 0, 0, 255
    static const ofColor yellow;   ///< 255, 255, 0
    static const ofColor cyan;     ///< 0, 255, 255
    static const ofColor magenta;  ///< 255, 0, 255
    static const ofColor orange;   ///< 255, 165, 0
};

/// Whether every component is equal.
inline bool operator==(const ofColor& a, const ofColor& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
/// Whether any component differs.
inline bool operator!=(const ofColor& a, const ofColor& b) { return !(a == b); }
