#pragma once
// A 4 x 4 matrix of floats in OpenGL's order (column after column), and the transforms the layer builds from it: the
// layer keeps its projection and model-view on the CPU and hands them to the renderer whole. Products are taken in
// floats, a column's terms summed in order, as OpenGL's own matrix stack takes them.

namespace sparkfield {

struct ofMatrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static ofMatrix4 identity() { return {}; }
    // The perspective of a `fovyDegrees` vertical field of view, `aspect` wide for 1 high, between the planes `near`
    // and `far` in front of the eye (worked out in doubles, each entry rounded once).
    static ofMatrix4 perspective(double fovyDegrees, double aspect, double nearDistance, double farDistance);

    // The parallel projection of the box from (`left`, `bottom`) to (`right`, `top`) across, and from 1 in front
    // of the eye to 1 behind it in depth (worked out in doubles, each entry rounded once).
    static ofMatrix4 orthographic(double left, double right, double bottom, double top);

    // This matrix times `right`: `right`'s transform comes first.
    ofMatrix4 operator*(const ofMatrix4& right) const;
    bool operator==(const ofMatrix4& other) const;
    bool operator!=(const ofMatrix4& other) const { return !(*this == other); }

    // Each multiplies this matrix on the right, as the transform calls of OpenGL's fixed stages do.
    void translate(float x, float y, float z);
    void scale(float x, float y, float z);
    // About the axis (`x`, `y`, `z`), which is normalised; an axis of length 0 turns nothing.
    void rotate(float degrees, float x, float y, float z);

    // Where this matrix takes the point (`x`, `y`, `z`, 1), before the division by w.
    void transform(float x, float y, float z, float out[4]) const;
};

// Where the point (`x`, `y`, 0) lands on the surface under `projection` and `modelView`, in pixels from the bottom-left
// corner of the surface the `viewport` (x, y, width, height) lies in, worked out in doubles; false where it lies
// behind the eye or outside the depth range.
bool ofSurfacePointOf(const ofMatrix4& projection, const ofMatrix4& modelView, const int viewport[4], float x, float y,
                      float& surfaceX, float& surfaceY);

}  // namespace sparkfield
