#include "ingame/IngameRandom.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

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

namespace {
// The remainder of a draw by span, as a multiplication by its inverse (Lemire's fast remainder, exact for
// every 32-bit value): a shuffle draws a hundred of them a time, and a division is slow.
class FastRemainder {
public:
    explicit FastRemainder(std::uint32_t span)
        : span_(span), inverse_(UINT64_C(0xFFFFFFFFFFFFFFFF) / span + 1) {}
    std::uint32_t Of(std::int32_t draw) const {
        __extension__ using Wide = unsigned __int128;
        const std::uint64_t low = inverse_ * static_cast<std::uint32_t>(draw);
        return static_cast<std::uint32_t>((static_cast<Wide>(low) * span_) >> 64);
    }

private:
    std::uint32_t span_;
    std::uint64_t inverse_;
};
}  // namespace

void IngameRandom::DrawRanges(std::int32_t min, std::int32_t max, std::span<std::int32_t> out) {
    if (min >= max || min < 0 || max < 0 || !generator_) {
        for (std::int32_t& value : out) {
            value = min;  // Range answers min without drawing, and a missing generator draws 0
        }
        return;
    }
    const FastRemainder remainder(static_cast<std::uint32_t>(max - min));
    generator_->NextInto(out);
    for (std::int32_t& value : out) {
        value = min + static_cast<std::int32_t>(remainder.Of(value));
    }
}

void IngameRandom::ShuffleByExchanges(std::span<std::uint32_t> order, std::int32_t exchanges) {
    // Range(0, 0) draws nothing, and without a generator every draw is 0: entry 0 trades with itself.
    if (order.empty() || order.size() > static_cast<std::size_t>(INT32_MAX) || !generator_) {
        return;
    }
    const FastRemainder remainder(static_cast<std::uint32_t>(order.size()));
    // The draws come a batch at a time from the table, and each pair trades two entries as it is read.
    std::array<std::int32_t, 256> draws;
    for (std::int32_t done = 0; done < exchanges;) {
        const auto batch = std::min<std::int32_t>(exchanges - done, draws.size() / 2);
        generator_->NextInto(std::span<std::int32_t>(draws.data(), static_cast<std::size_t>(batch) * 2));
        for (std::size_t n = 0; n < static_cast<std::size_t>(batch); ++n) {
            std::swap(order[remainder.Of(draws[2 * n])], order[remainder.Of(draws[2 * n + 1])]);
        }
        done += batch;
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
