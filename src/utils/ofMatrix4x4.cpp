/*
 * Builds, combines, applies and inverts 4 x 4 transforms, with the entry of a row and column at
 * m[column * 4 + row]. The static builders start from the identity a default matrix holds and
 * overwrite only the entries that differ. Translating and scaling edit the matrix in place, while
 * rotating goes through a builder and the full product. Points go through transform, and the point
 * product then divides by w. Both questions about the inverse share one helper, which works in
 * doubles and reports failure instead of dividing by a zero determinant.
 */
#include "ofMatrix4x4.h"

#include <cmath>

ofMatrix4x4 ofMatrix4x4::translation(float x, float y, float z) {
    ofMatrix4x4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

ofMatrix4x4 ofMatrix4x4::rotation(float degrees, float x, float y, float z) {
    ofMatrix4x4 r;
    const float length = std::sqrt(x * x + y * y + z * z);
    // Written as a negated comparison so that a NaN length also gives the identity.
    if (!(length > 0.0f)) return r;
    x /= length;
    y /= length;
    z /= length;
    const double radians = static_cast<double>(degrees) * M_PI / 180.0;
    const float s = static_cast<float>(std::sin(radians)), c = static_cast<float>(std::cos(radians));
    const float t = 1.0f - c;
    // The axis must have unit length by here. For 90 degrees about z, c is 0 and s and t are 1 (up
    // to rounding), so m[1] = 1 and m[4] = -1: the x axis turns onto the y axis.
    r.m[0] = x * x * t + c;
    r.m[1] = y * x * t + z * s;
    r.m[2] = x * z * t - y * s;
    r.m[4] = x * y * t - z * s;
    r.m[5] = y * y * t + c;
    r.m[6] = y * z * t + x * s;
    r.m[8] = x * z * t + y * s;
    r.m[9] = y * z * t - x * s;
    r.m[10] = z * z * t + c;
    return r;
}

ofMatrix4x4 ofMatrix4x4::rotation(const ofQuaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    ofMatrix4x4 r;
    // These formulas hold for a unit quaternion only, and nothing here normalises it. With z and w
    // both the square root of 0.5, m[0] = 0, m[1] = 1 and m[4] = -1, the same quarter turn about z
    // as the axis form gives.
    r.m[0] = 1.0f - 2.0f * (y * y + z * z);
    r.m[1] = 2.0f * (x * y + z * w);
    r.m[2] = 2.0f * (x * z - y * w);
    r.m[4] = 2.0f * (x * y - z * w);
    r.m[5] = 1.0f - 2.0f * (x * x + z * z);
    r.m[6] = 2.0f * (y * z + x * w);
    r.m[8] = 2.0f * (x * z + y * w);
    r.m[9] = 2.0f * (y * z - x * w);
    r.m[10] = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

ofMatrix4x4 ofMatrix4x4::scaling(float x, float y, float z) {
    ofMatrix4x4 s;
    s.m[0] = x;
    s.m[5] = y;
    s.m[10] = z;
    return s;
}

ofMatrix4x4 ofMatrix4x4::perspective(double fovyDegrees, double aspect, double nearDistance, double farDistance) {
    // The cotangent of half the angle: 90 degrees gives 1, so a point as high as it is far lands
    // on the edge.
    const double f = 1.0 / std::tan(fovyDegrees * 0.5 * M_PI / 180.0);
    const double depth = nearDistance - farDistance;
    ofMatrix4x4 p;
    p.m[0] = static_cast<float>(f / aspect);
    p.m[5] = static_cast<float>(f);
    // With near 1 and far 3, m[10] = -2 and m[14] = -3: z = -1 gives -1 over w = 1, and z = -3
    // gives 3 over w = 3, hence depths -1 and 1.
    p.m[10] = static_cast<float>((farDistance + nearDistance) / depth);
    // Makes w the distance in front of the eye, -z; the identity's 1 in m[15] must go as well, or
    // w would be one too large.
    p.m[11] = -1.0f;
    p.m[14] = static_cast<float>(2.0 * farDistance * nearDistance / depth);
    p.m[15] = 0.0f;
    return p;
}

// Adding +0 turns a -0 (the depth offset of a box centred on the eye) into +0, as the window's projection has it.
ofMatrix4x4 ofMatrix4x4::orthographic(double left, double right, double bottom, double top, double nearDistance,
                                      double farDistance) {
    ofMatrix4x4 o;
    // Each axis is scaled to a length of 2 and then shifted by m[12] to m[14]. From left 0 to
    // right 640, m[0] = 0.003125 and m[12] = -1, so x = 640 lands on 1. Opposite bounds must
    // differ, since their difference is the divisor.
    o.m[0] = static_cast<float>(2.0 / (right - left));
    o.m[5] = static_cast<float>(2.0 / (top - bottom));
    o.m[10] = static_cast<float>(-2.0 / (farDistance - nearDistance));
    o.m[12] = static_cast<float>(-(right + left) / (right - left));
    o.m[13] = static_cast<float>(-(top + bottom) / (top - bottom));
    o.m[14] = static_cast<float>(-(farDistance + nearDistance) / (farDistance - nearDistance)) + 0.0f;
    return o;
}

ofMatrix4x4 ofMatrix4x4::lookAt(const ofPoint& eye, const ofPoint& target, const ofPoint& up) {
    const ofPoint forward = (target - eye).normalized();
    const ofPoint side = forward.cross(up).normalized();
    // A zero side means that no sideways direction exists, so no view can be built.
    if (forward.lengthSquared() == 0.0f || side.lengthSquared() == 0.0f) return {};
    // Needs no normalising, because side and forward are perpendicular unit vectors.
    const ofPoint upward = side.cross(forward);
    ofMatrix4x4 view;
    // The eye's axes go in as rows, which is the inverse of a rotation having them as columns.
    view.m[0] = side.x;
    view.m[4] = side.y;
    view.m[8] = side.z;
    view.m[1] = upward.x;
    view.m[5] = upward.y;
    view.m[9] = upward.z;
    view.m[2] = -forward.x;
    view.m[6] = -forward.y;
    view.m[10] = -forward.z;
    // Moves the eye to the origin. An eye at (0, 0, 5) looking at the origin with y up has forward
    // (0, 0, -1), so m[14] = -5 and the target ends 5 in front, at z = -5.
    view.m[12] = -side.dot(eye);
    view.m[13] = -upward.dot(eye);
    view.m[14] = forward.dot(eye);
    return view;
}

ofMatrix4x4 ofMatrix4x4::operator*(const ofMatrix4x4& right) const {
    // Filled apart from both operands, so a caller may assign the result back to either, as rotate
    // does.
    ofMatrix4x4 product;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const float* r = &right.m[column * 4];
            product.m[column * 4 + row] = m[row] * r[0] + m[4 + row] * r[1] + m[8 + row] * r[2] + m[12 + row] * r[3];
        }
    return product;
}

ofPoint ofMatrix4x4::operator*(const ofPoint& point) const {
    float out[4];
    transform(point.x, point.y, point.z, out);
    if (out[3] == 0.0f) return ofPoint(out[0], out[1], out[2]);
    return ofPoint(out[0] / out[3], out[1] / out[3], out[2] / out[3]);
}

bool ofMatrix4x4::operator==(const ofMatrix4x4& other) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != other.m[i]) return false;
    return true;
}

void ofMatrix4x4::translate(float x, float y, float z) {
    // The product with a translation changes only the last column, and each row reads its old
    // value before replacing it. The step is taken in the matrix's own axes: after scaling by 2,
    // translating x by 1 adds 2 to m[12].
    for (int row = 0; row < 4; ++row) m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

void ofMatrix4x4::scale(float x, float y, float z) {
    // The last column stays, so a translation made earlier is not scaled.
    for (int row = 0; row < 4; ++row) {
        m[row] *= x;
        m[4 + row] *= y;
        m[8 + row] *= z;
    }
}

void ofMatrix4x4::rotate(float degrees, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 0.0f) *this = *this * rotation(degrees, x, y, z);
}

void ofMatrix4x4::rotate(const ofQuaternion& rotationBy) { *this = *this * rotation(rotationBy); }

namespace {

// The cofactors of `m` transposed (the adjugate), in doubles, and the determinant.
double adjugate(const float* m, double* out) {
    // Products of four finite floats stay well within a double, so finite entries cannot overflow
    // the determinant.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    out[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    out[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    out[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    out[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    out[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    out[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    out[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    out[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    out[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    out[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    out[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    out[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    out[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    out[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    out[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    out[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expands along the first row, reusing the cofactors already found.
    return a[0] * out[0] + a[1] * out[4] + a[2] * out[8] + a[3] * out[12];
}

// The inverse into `out`; false where there is none in floats (the determinant 0, or an entry beyond a float).
bool inverted(const float* m, float* out) {
    double cofactors[16];
    const double determinant = adjugate(m, cofactors);
    // The second test catches infinite or NaN entries in the matrix.
    if (determinant == 0.0 || !std::isfinite(determinant)) return false;
    for (int i = 0; i < 16; ++i) {
        out[i] = static_cast<float>(cofactors[i] / determinant);
        // A nonzero determinant is not enough: undoing a scale of 1e-39 takes 1e39, beyond a
        // float. Entries written before this point remain in the output, so callers must discard
        // it on false.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

}  // namespace

bool ofMatrix4x4::invertible() const {
    float entries[16];
    return inverted(m, entries);
}

ofMatrix4x4 ofMatrix4x4::inverse() const {
    ofMatrix4x4 result;
    // Returns a fresh identity, since the result may be partly filled.
    if (!inverted(m, result.m)) return {};
    return result;
}

ofMatrix4x4 ofMatrix4x4::transposed() const {
    ofMatrix4x4 t;
    // The translation entry m[12], for instance, moves to t.m[3].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) t.m[column * 4 + row] = m[row * 4 + column];
    return t;
}

void ofMatrix4x4::transform(float x, float y, float z, float out[4]) const {
    // The output must not overlap this matrix's entries, because later rows still read them.
    for (int row = 0; row < 4; ++row) out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}
