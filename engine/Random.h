#pragma once

#include <cstdint>

namespace engine {

// The engine's general random source, for presentation only (effects, picked loading views): game rules
// that must replay use a seeded generator of their own. Same seed, same sequence, on every machine.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // A float in [0, 1].
    static float Value();
    // An int in [min, max); `min` when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max].
    static float Range(float min, float max);

private:
    static std::uint64_t Next();
    static inline std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
