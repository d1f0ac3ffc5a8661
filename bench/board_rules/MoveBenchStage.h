#pragma once

#include <cstdint>
#include <vector>

#include "board/MatchFinder.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "ingame/IngameRandom.h"

// The complete move's fixture: the plain baseline that the board-rules and the auto-play benchmarks both
// measure against.
namespace kx::bench {

// The rules counted nowhere: a session that answers as a stage without missions does.
class QuietSession final : public IBoardRulesSession {
public:
    std::int32_t FindMissionIndex(BlockType, GimmickType, PropType, std::int32_t) const override {
        return -1;
    }
    bool IsMissionComplete(std::int32_t) const override { return true; }
    bool TryIncMissionCount(std::int32_t) override { return false; }
    std::int32_t GetMissionMergeLevel(std::int32_t) const override { return 0; }
    void IncChainStep() override {}
    std::int64_t GetBlockPoint(std::int32_t level) const override { return 10 + level; }
    void AddScore(std::int64_t points) override { score_ += points; }
    std::int64_t GetScore() const override { return score_; }
    bool TryAddRewardMaterial(std::int32_t) override { return false; }
    bool IsFinishTime() const override { return false; }
    float GetSpawnMatchChance() const override { return 0.0f; }
    std::int32_t GetFieldLevel() const override { return 1; }

private:
    std::int64_t score_ = 0;
};

// A 9 x 9 stage board of five colours, settled, with every rule object wired as in a stage.
struct MoveBenchStage {
    static constexpr std::int32_t kSize = 9;

    explicit MoveBenchStage(bool headless);
    ~MoveBenchStage();
    MoveBenchStage(const MoveBenchStage&) = delete;
    MoveBenchStage& operator=(const MoveBenchStage&) = delete;

    // Finds the next swap that makes a match, from a rolling start, and plays it until the board settles.
    void PlayMove();
    void CopyBoard();

    IngameRandom random;
    QuietSession session;
    BoardModel board;
    HeadlessRenderManager render;
    MatchFinder finder;
    BoardGravity gravity;
    MatchResolver resolver;
    std::vector<BoardCell> copy;
    std::int32_t next = 0;
};

}  // namespace kx::bench
