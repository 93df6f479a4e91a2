#pragma once
// The one rule by which a colour component of 0-255 becomes OpenGL's 0-1: divided by 255 and clamped, a component
// that is no number taken as 0. The current colour, mesh colours and a target's clear colour follow it.

namespace sparkfield {

inline float unitComponent(float component) {
    const float v = component / 255.0f;
    if (!(v > 0.0f)) return 0.0f;  // NaN included
    if (v >= 1.0f) return 1.0f;
    return v;
}

}  // namespace sparkfield
