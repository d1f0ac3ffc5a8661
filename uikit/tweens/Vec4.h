#pragma once

namespace kx {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    friend Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend bool operator==(Vec4 a, Vec4 b) = default;
};

}  // namespace kx
