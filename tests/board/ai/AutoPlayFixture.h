#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardModel.h"
#include "board/IRandomSource.h"
#include "board/ai/IAutoPlayInput.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx::testing {

// Answers scripted values (0 once they run out, or Range's min) and counts the draws of each kind.
class ScriptedRandom final : public IRandomSource {
public:
    std::int32_t Next() override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float NextFloat(float max) override;

    std::vector<std::int32_t> Nexts;
    std::vector<float> Floats;
    std::int32_t NextDraws = 0;
    std::int32_t RangeDraws = 0;
    std::int32_t FloatDraws = 0;
};

// A seeded linear congruential generator: a fixed, reproducible sequence for tests that need real draws.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : state_(seed) {}
    void Init(std::uint32_t seed) { state_ = seed; }

    std::int32_t Next() override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float NextFloat(float max) override;

private:
    std::uint32_t state_;
};

struct FakeMission {
    BlockType Block = BlockType::None;
    GimmickType Gimmick = GimmickType::None;
    PropType Prop = PropType::None;
    std::int32_t MergeLevel = 0;
    bool Complete = false;
};

// Missions match by merge level when they ask for one, else by kind.
class FakeSession final : public IBoardRulesSession {
public:
    std::int32_t FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                  std::int32_t level) const override;
    bool IsMissionComplete(std::int32_t index) const override;
    bool TryIncMissionCount(std::int32_t) override { return false; }
    std::int32_t GetMissionMergeLevel(std::int32_t index) const override;
    void IncChainStep() override {}
    std::int64_t GetBlockPoint(std::int32_t) const override { return 0; }
    void AddScore(std::int64_t) override {}
    std::int64_t GetScore() const override { return 0; }
    bool TryAddRewardMaterial(std::int32_t) override { return false; }
    bool IsFinishTime() const override { return false; }
    float GetSpawnMatchChance() const override { return 0.0f; }
    std::int32_t GetFieldLevel() const override { return 1; }

    std::vector<FakeMission> Missions;
};

class FakeInput final : public IAutoPlayInput {
public:
    void QueueSwapBlock(std::uint32_t fromBlockId, std::uint32_t toBlockId) override {
        Swaps.emplace_back(fromBlockId, toBlockId);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Swaps;
};

// Builds a board from rows: R G P Y S colours, '.' empty, 'X' unusable, '#' brick, 'W' round wall,
// 'B' present box, 'O' uncharged power plant, 'o' charged one, 'T' powered tower, 't' unpowered one,
// 'I' red under ice, 'b' red in a bubble, '1'..'9' a merge block of that level.
void FillBoard(BoardModel& board, const std::vector<std::string>& rows);

}  // namespace kx::testing
