#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "board/IRandomSource.h"
#include "ingame/SubtractiveGenerator.h"

namespace kx {

// The only source of randomness of a stage's rules. The stored seed plus the same commands in the same order
// reproduce the stage, so nothing else may draw from it.
class IngameRandom final : public IRandomSource {
public:
    // Local date-time as 100-nanosecond ticks since 0001-01-01; only consulted for seed 0.
    using LocalTicksSource = std::function<std::int64_t()>;

    IngameRandom();
    explicit IngameRandom(LocalTicksSource localTicks);

    bool IsReady() const { return true; }
    // Seed 0 asks for a fresh seed: the low 16 bits of the local tick count.
    void Init(std::int32_t seed);
    void Release() { generator_.reset(); }
    bool HasGenerator() const { return generator_.has_value(); }
    std::int32_t Seed() const { return seed_; }

    // Without a generator (before Init, after Release) every draw answers 0.
    std::int32_t Next() override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float NextFloat(float max) override;
    void DrawRanges(std::int32_t min, std::int32_t max, std::span<std::int32_t> out) override;
    void ShuffleByExchanges(std::span<std::uint32_t> order, std::int32_t exchanges) override;
    void Skip(std::size_t count) override;

private:
    LocalTicksSource localTicks_;
    std::int32_t seed_ = 0;
    std::optional<SubtractiveGenerator> generator_;
};

}  // namespace kx
