#pragma once

#include <array>
#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Component by component.
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// A unit rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // From angles in degrees, applied z, then x, then y.
    static Quat FromEuler(Vec3 degrees);
    // The angles in degrees that `FromEuler` turns into this rotation.
    Vec3 ToEuler() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;

    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat a, Quat b) = default;
};

// Column-major affine matrix, enough for world transforms.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 FromTrs(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 TransformPoint(Vec3 p) const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace engine
