#include "ingame/IngameRandom.h"

#include <chrono>
#include <ctime>

namespace kx {

namespace {
// Stand-in until the engine clock is wired in: the same tick count as a local date-time.
std::int64_t SystemLocalTicks() {
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    return kTicksAtUnixEpoch + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000;
}
}  // namespace

IngameRandom::IngameRandom() : IngameRandom(SystemLocalTicks) {}

IngameRandom::IngameRandom(LocalTicksSource localTicks) : localTicks_(std::move(localTicks)) {}

void IngameRandom::Init(std::int32_t seed) {
    if (seed == 0) {
        seed = static_cast<std::int32_t>(localTicks_() & 0xFFFF);
    }
    seed_ = seed;
    generator_.emplace(seed);
}

std::int32_t IngameRandom::Next() {
    return generator_ ? generator_->Next() : 0;
}

std::int32_t IngameRandom::Range(std::int32_t min, std::int32_t max) {
    if (min >= max || min < 0 || max < 0) {
        return min;
    }
    return min + Next() % (max - min);
}

float IngameRandom::NextFloat(float max) {
    // Each product rounded to single precision, exactly as stored replays expect.
    float value = static_cast<float>(Next());
    value = value * (1.0f / 4096.0f);
    value = value * (1.0f / 524288.0f);
    value = value * max;
    return value;
}

}  // namespace kx
