#pragma once
/// @file
/// A 4 x 4 matrix of floats in OpenGL's order (column after column): the transforms of 3-D (translation, rotation by
/// an axis and an angle or by a quaternion, scaling), a camera's view (look-at), the projections (perspective,
/// orthographic), products and the inverse. The layer keeps its own projection and model-view in these, on the CPU.
/// Products are taken in floats, a column's terms summed in order, as OpenGL's own matrix stack takes them.
#include "../core/ofPoint.h"
#include "ofQuaternion.h"

/// \headerfile ofMatrix4x4.h <sparkfield/sparkfield.h>
/// A matrix that takes column vectors: `a * b` applies `b` first. The axes are OpenGL's: x to the right, y up, z
/// towards the eye.
class ofMatrix4x4 {
public:
    /// The entries, column after column: m[12], m[13], m[14] are a translation's x, y, z.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The identity, which moves nothing (also what a default matrix is).
    static ofMatrix4x4 identity() { return {}; }
    /// Moving by (`x`, `y`, `z`).
    static ofMatrix4x4 translation(float x, float y, float z);
    /// Turning by `degrees` about the axis (`x`, `y`, `z`) by the right-hand rule; an axis of length 0 turns nothing.
    static ofMatrix4x4 rotation(float degrees, float x, float y, float z);
    /// Turning as `rotation` turns (a unit quaternion).
    static ofMatrix4x4 rotation(const ofQuaternion& rotation);
    /// Scaling by `x`, `y` and `z` along the axes.
    static ofMatrix4x4 scaling(float x, float y, float z);
    /// The perspective of a `fovyDegrees` vertical field of view, `aspect` wide for 1 high, seeing from `nearDistance`
    /// to `farDistance` in front of the eye (along -z), those depths mapped to -1 and 1 (worked out in doubles, each
    /// entry rounded once).
    static ofMatrix4x4 perspective(double fovyDegrees, double aspect, double nearDistance, double farDistance);
    /// The parallel projection of the box from (`left`, `bottom`) to (`right`, `top`) across and from `nearDistance` to
    /// `farDistance` in front of the eye (by default from 1 behind it to 1 in front) in depth, mapped to -1..1 on every
    /// axis.
    static ofMatrix4x4 orthographic(double left, double right, double bottom, double top, double nearDistance = -1.0,
                                    double farDistance = 1.0);
    /// The view of an eye at `eye` looking at `target`, `up` giving which way is up (the eye's y); where the eye is at
    /// the target or `up` lies along the line of sight, the identity.
    static ofMatrix4x4 lookAt(const ofPoint& eye, const ofPoint& target, const ofPoint& up);

    /// This matrix times `right`: `right`'s transform comes first.
    ofMatrix4x4 operator*(const ofMatrix4x4& right) const;
    /// Where this matrix takes the point (`point`, 1), divided by w (unchanged where w is 0).
    ofPoint operator*(const ofPoint& point) const;
    /// Whether every entry is equal.
    bool operator==(const ofMatrix4x4& other) const;
    /// Whether any entry differs.
    bool operator!=(const ofMatrix4x4& other) const { return !(*this == other); }

    /// Each multiplies this matrix on the right, as the transform calls of OpenGL's fixed stages do.
    void translate(float x, float y, float z);
    /// Scales along the axes, multiplying on the right.
    void scale(float x, float y, float z);
    /// About the axis (`x`, `y`, `z`), which is normalised; an axis of length 0 turns nothing.
    void rotate(float degrees, float x, float y, float z);
    /// Turns as `rotation` turns, multiplying on the right.
    void rotate(const ofQuaternion& rotation);

    /// Whether the matrix has an inverse in floats (its determinant not 0, no entry of the inverse beyond a float).
    bool invertible() const;
    /// The inverse, which undoes this matrix; the identity where there is none.
    ofMatrix4x4 inverse() const;
    /// Rows as columns.
    ofMatrix4x4 transposed() const;
    /// Where this matrix takes the point (`x`, `y`, `z`, 1), before the division by w.
    void transform(float x, float y, float z, float out[4]) const;
};
