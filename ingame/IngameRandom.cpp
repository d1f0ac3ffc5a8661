#include "ingame/IngameRandom.h"

#include <chrono>

#include "engine/Clock.h"

namespace kx {

namespace {
// The installed clock's local date-time as ticks, so a test's clock decides a fresh seed too.
std::int64_t ClockLocalTicks() {
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    const engine::Clock& clock = engine::Clock::Current();
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(clock.UtcNow().time_since_epoch()).count();
    return kTicksAtUnixEpoch + sinceEpoch / 100 +
           static_cast<std::int64_t>(clock.UtcOffset().count()) * 10000000;
}
}  // namespace

IngameRandom::IngameRandom() : IngameRandom(ClockLocalTicks) {}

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

void IngameRandom::DrawRanges(std::int32_t min, std::int32_t max, std::span<std::int32_t> out) {
    if (min >= max || min < 0 || max < 0 || !generator_) {
        for (std::int32_t& value : out) {
            value = min;  // Range answers min without drawing, and a missing generator draws 0
        }
        return;
    }
    // Each remainder by one divisor, as a multiplication by its inverse (Lemire's fast remainder, exact for
    // every 32-bit value): a shuffle draws a hundred of them a time, and a division is slow.
    __extension__ using Wide = unsigned __int128;
    const auto span = static_cast<std::uint32_t>(max - min);
    const std::uint64_t inverse = UINT64_C(0xFFFFFFFFFFFFFFFF) / span + 1;
    generator_->NextInto(out);
    for (std::int32_t& value : out) {
        const std::uint64_t low = inverse * static_cast<std::uint32_t>(value);
        value = min + static_cast<std::int32_t>((static_cast<Wide>(low) * span) >> 64);
    }
}

void IngameRandom::Skip(std::size_t count) {
    if (generator_) {
        generator_->Skip(count);
    }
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
