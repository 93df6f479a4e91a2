#include "ofMatrix4.h"

#include <cmath>

namespace sparkfield {

ofMatrix4 ofMatrix4::perspective(double fovyDegrees, double aspect, double nearDistance, double farDistance) {
    const double f = 1.0 / std::tan(fovyDegrees * 0.5 * M_PI / 180.0);
    const double depth = nearDistance - farDistance;
    ofMatrix4 p;
    p.m[0] = static_cast<float>(f / aspect);
    p.m[5] = static_cast<float>(f);
    p.m[10] = static_cast<float>((farDistance + nearDistance) / depth);
    p.m[11] = -1.0f;
    p.m[14] = static_cast<float>(2.0 * farDistance * nearDistance / depth);
    p.m[15] = 0.0f;
    return p;
}

ofMatrix4 ofMatrix4::operator*(const ofMatrix4& right) const {
    ofMatrix4 product;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const float* r = &right.m[column * 4];
            product.m[column * 4 + row] = m[row] * r[0] + m[4 + row] * r[1] + m[8 + row] * r[2] + m[12 + row] * r[3];
        }
    return product;
}

bool ofMatrix4::operator==(const ofMatrix4& other) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != other.m[i]) return false;
    return true;
}

void ofMatrix4::translate(float x, float y, float z) {
    for (int row = 0; row < 4; ++row) m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

void ofMatrix4::scale(float x, float y, float z) {
    for (int row = 0; row < 4; ++row) {
        m[row] *= x;
        m[4 + row] *= y;
        m[8 + row] *= z;
    }
}

void ofMatrix4::rotate(float degrees, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (!(length > 0.0f)) return;
    x /= length;
    y /= length;
    z /= length;
    const double radians = static_cast<double>(degrees) * M_PI / 180.0;
    const float s = static_cast<float>(std::sin(radians)), c = static_cast<float>(std::cos(radians));
    const float t = 1.0f - c;
    ofMatrix4 r;
    r.m[0] = x * x * t + c;
    r.m[1] = y * x * t + z * s;
    r.m[2] = x * z * t - y * s;
    r.m[4] = x * y * t - z * s;
    r.m[5] = y * y * t + c;
    r.m[6] = y * z * t + x * s;
    r.m[8] = x * z * t + y * s;
    r.m[9] = y * z * t - x * s;
    r.m[10] = z * z * t + c;
    *this = *this * r;
}

ofMatrix4 ofMatrix4::orthographic(double left, double right, double bottom, double top) {
    ofMatrix4 o;
    o.m[0] = static_cast<float>(2.0 / (right - left));
    o.m[5] = static_cast<float>(2.0 / (top - bottom));
    o.m[10] = -1.0f;
    o.m[12] = static_cast<float>(-(right + left) / (right - left));
    o.m[13] = static_cast<float>(-(top + bottom) / (top - bottom));
    return o;
}

void ofMatrix4::transform(float x, float y, float z, float out[4]) const {
    for (int row = 0; row < 4; ++row) out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

bool ofSurfacePointOf(const ofMatrix4& projection, const ofMatrix4& modelView, const int viewport[4], float x, float y,
                      float& surfaceX, float& surfaceY) {
    const float* mv = modelView.m;
    const float* p = projection.m;
    double eye[4], clip[4];
    for (int row = 0; row < 4; ++row)
        eye[row] = static_cast<double>(mv[row]) * x + static_cast<double>(mv[4 + row]) * y + mv[12 + row];
    for (int row = 0; row < 4; ++row)
        clip[row] = p[row] * eye[0] + p[4 + row] * eye[1] + p[8 + row] * eye[2] + p[12 + row] * eye[3];
    if (clip[3] <= 0.0 || std::fabs(clip[2]) > clip[3]) return false;
    surfaceX = static_cast<float>(viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2]);
    surfaceY = static_cast<float>(viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3]);
    return true;
}

}  // namespace sparkfield
