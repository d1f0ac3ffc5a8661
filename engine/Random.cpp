/*
 * Steps one shared 64-bit state and maps the mixed result onto a float or an integer range.
 */
#include "engine/Random.h"

namespace engine {

void Random::InitState(std::uint64_t seed) {
    state_ = seed;
}

// SplitMix64: tiny, fast, and the same on every compiler (unlike the standard distributions).
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Value() {
    // Keeps the top 24 bits, 0 to 16777215, which a float holds exactly; dividing by 16777215
    // makes 1 reachable.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened to 64 bits because the span from INT_MIN to INT_MAX overflows an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
