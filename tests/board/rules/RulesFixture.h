#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/MatchFinder.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "board/directs/HeadlessRenderManager.h"

namespace kx::testing {

// Draws from a small linear congruential generator; the rules only need a fixed sequence.
class TestRandom final : public IRandomSource {
public:
    explicit TestRandom(std::uint32_t seed = 1) : state_(seed) {}

    std::int32_t Next() override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    float NextFloat(float max) override;

    std::int32_t Draws = 0;
    // When set, NextFloat answers these values in order.
    std::vector<float> ScriptedFloats;

private:
    std::uint32_t state_;
};

struct TestMission {
    BlockType Block = BlockType::None;
    GimmickType Gimmick = GimmickType::None;
    PropType Prop = PropType::None;
    std::int32_t MergeLevel = 0;
    std::int32_t Target = 99;
    std::int32_t Count = 0;
};

class TestSession final : public IBoardRulesSession {
public:
    std::int32_t FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                  std::int32_t level) const override;
    bool IsMissionComplete(std::int32_t index) const override;
    bool TryIncMissionCount(std::int32_t index) override;
    std::int32_t GetMissionMergeLevel(std::int32_t index) const override;
    void IncChainStep() override { ++ChainStep; }
    std::int64_t GetBlockPoint(std::int32_t level) const override { return 10 + level; }
    void AddScore(std::int64_t points) override { Score += points; }
    std::int64_t GetScore() const override { return Score; }
    bool TryAddRewardMaterial(std::int32_t amount) override;
    bool IsFinishTime() const override { return FinishTime; }
    float GetSpawnMatchChance() const override { return FinishTime ? SpawnMatchChance : 0.0f; }
    std::int32_t GetFieldLevel() const override { return 7; }

    std::vector<TestMission> Missions;
    std::int32_t ChainStep = 0;
    std::int64_t Score = 0;
    std::int32_t RewardMaterial = 0;
    bool FinishTime = false;
    float SpawnMatchChance = 0.0f;
};

class TestEventLog final : public IRulesEventLog {
public:
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        Events.push_back({name, parameters});
    }
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> Events;
};

// Sets a cell from a character: R G P Y S colours, '.' empty, 'X' unusable, '#' brick (2 HP), 'W' round wall,
// 'I' red under ice (1 HP), 'B' present box, 'O' power plant, 'T' tower (needs one hit), '1'..'9' a merge
// block of that level.
void SetCharacter(BoardCell& cell, char c);

// A board with every other piece of the rules wired to it. The top row supplies blocks from one Global rule
// of the five colours; the render manager keeps what is queued unless it is made headless.
struct RulesFixture {
    explicit RulesFixture(const std::vector<std::string>& rows, std::uint32_t seed = 1);
    ~RulesFixture();

    BoardCell& At(std::int32_t x, std::int32_t y) { return *board.GetCell(x, y); }
    std::vector<DirectKind> QueuedKinds() const;
    // The board as rows of characters: colour initials, '.' empty, digits for merge levels, '?' others.
    std::vector<std::string> Rows() const;
    void AddColourRule();
    void SettleAfterSwap(BoardPoint a, BoardPoint b);

    BoardModel board;
    TestRandom random;
    TestSession session;
    TestEventLog log;
    BoardRulesSettings settings;
    HeadlessRenderManager render;
    MatchFinder finder;
    BoardGravity gravity;
    MatchResolver resolver;
};

}  // namespace kx::testing
