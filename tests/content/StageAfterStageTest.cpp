#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ingame/controller/IngameLogicController.h"
#include "ingame/controller/IngameStageParts.h"
#include "tests/content/support/StageAutoPlay.h"

namespace kx {
namespace {

std::string DataDir() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/data";
}

// Controllers that hold every shelved set of managers, so that the next stage is played on new ones.
std::vector<std::unique_ptr<IngameLogicController>> EmptyTheShelf() {
    std::vector<std::unique_ptr<IngameLogicController>> holders;
    while (IngameStageParts::ShelvedCount() > 0) {
        holders.push_back(std::make_unique<IngameLogicController>());
    }
    return holders;
}

void ExpectSamePlay(const test::AutoPlayResult& recycled, const test::AutoPlayResult& fresh,
                    const std::string& run) {
    EXPECT_EQ(recycled.Ended, fresh.Ended) << run;
    EXPECT_EQ(recycled.Cleared, fresh.Cleared) << run;
    EXPECT_EQ(recycled.Turns, fresh.Turns) << run;
    EXPECT_EQ(recycled.Rounds, fresh.Rounds) << run;
    EXPECT_EQ(recycled.MissionsLeft, fresh.MissionsLeft) << run;
    EXPECT_EQ(recycled.GoldBoxes, fresh.GoldBoxes) << run;
    EXPECT_EQ(recycled.Frames, fresh.Frames) << run;
    EXPECT_EQ(recycled.Score, fresh.Score) << run;
    EXPECT_EQ(recycled.RewardMaterial, fresh.RewardMaterial) << run;
    EXPECT_EQ(recycled.BoardDigest, fresh.BoardDigest) << run;
}

// Stage after stage in one process, each controller takes the managers the one before left: a stage played
// on them, after stages of other boards, sizes and gimmicks, plays frame for frame as on new managers.
TEST(StageAfterStageTest, AStageOnAnEarlierStagesManagersPlaysAsOnNewOnes) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    const auto stages = tables.FieldStages();
    ASSERT_FALSE(stages.empty());
    test::StageAutoPlayer player;
    for (std::size_t i = 0; i < stages.size(); i += 3) {
        const auto& [level, stageUID] = stages[i];
        for (const std::int32_t seed : {1, 7}) {
            const test::AutoPlayResult recycled = player.Play(level, stageUID, seed);
            test::AutoPlayResult fresh;
            {
                const auto holders = EmptyTheShelf();
                fresh = player.Play(level, stageUID, seed);
            }
            ExpectSamePlay(recycled, fresh,
                           "level " + std::to_string(level) + " seed " + std::to_string(seed));
        }
    }
}

}  // namespace
}  // namespace kx
