/*
 * Converts between Euler angles and quaternions, and builds and multiplies the column-major
 * matrices that place points.
 */
#include "engine/Math.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Quat Quat::FromEuler(Vec3 degrees) {
    // Quaternions take half angles: 90 degrees about y gives hy = pi/4 and qy of about (0, 0.707,
    // 0, 0.707).
    float hx = degrees.x * kDegToRad * 0.5f, hy = degrees.y * kDegToRad * 0.5f,
          hz = degrees.z * kDegToRad * 0.5f;
    Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler's y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = sinX > 1.0f ? 1.0f : (sinX < -1.0f ? -1.0f : sinX);
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {ex / kDegToRad, ey / kDegToRad, ez / kDegToRad};
}

// The product a * b applies b first, then a.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Inverse only negates x, y and z, so this holds for unit quaternions alone.
Vec3 Quat::Rotate(Vec3 v) const {
    Quat r = *this * Quat{v.x, v.y, v.z, 0} * Inverse();
    return {r.x, r.y, r.z};
}

Mat4 Mat4::FromTrs(Vec3 p, Quat q, Vec3 s) {
    // Each axis is scaled before it is rotated, and becomes one matrix column.
    Vec3 ax = q.Rotate({s.x, 0, 0}), ay = q.Rotate({0, s.y, 0}), az = q.Rotate({0, 0, s.z});
    Mat4 r;
    r.m = {ax.x, ax.y, ax.z, 0, ay.x, ay.y, ay.z, 0, az.x, az.y, az.z, 0, p.x, p.y, p.z, 1};
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // Row r of column c sits at c * 4 + r, so m[13] is the y translation.
                sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            }
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

}  // namespace engine
