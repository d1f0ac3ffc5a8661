#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/StageCategory.h"
#include "tests/content/support/StageAutoPlay.h"

namespace kx {
namespace {

constexpr int kRunsPerStage = 20;
constexpr int kFirstSeed = 1;

struct StageFigures {
    std::int32_t Level = 0;
    bool Hard = false;
    int Clears = 0;
    int Stalls = 0;
    long Turns = 0;
    long MissionsLeft = 0;
    long GoldBoxes = 0;
    int MostFrames = 0;
    std::vector<int> StalledSeeds;
    IngameState StalledState = IngameState::None;
};

std::string DataDir() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/data";
}

void PrintTable(const std::vector<StageFigures>& figures) {
    // Stages have no move limit: a stage is lost when no swap is left and the purse no longer pays a gold
    // box.
    std::printf(
        "level kind   clears  avg turns  avg gold boxes  avg missions left when lost  stalls  most frames\n");
    for (const StageFigures& f : figures) {
        const int lost = kRunsPerStage - f.Clears - f.Stalls;
        const std::string left = lost > 0 ? std::to_string(f.MissionsLeft / lost) : "-";
        std::printf("%5d %-6s %3d/%-3d %10.1f %15.2f %28s %7d %12d\n", f.Level, f.Hard ? "Hard" : "Normal",
                    f.Clears, kRunsPerStage, static_cast<double>(f.Turns) / kRunsPerStage,
                    static_cast<double>(f.GoldBoxes) / kRunsPerStage, left.c_str(), f.Stalls, f.MostFrames);
    }
}

// Every stage of the field, played by the auto-play advisor with fixed seeds: Normal stages must be won at
// least four times in five, and no run of any stage may run on without a result.
TEST(EveryStageAutoPlayTest, NormalStagesAreWinnableAndNoStageStalls) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    const auto stages = tables.FieldStages();
    ASSERT_GE(stages.size(), 40u);
    test::StageAutoPlayer player;
    std::vector<StageFigures> figures;
    for (const auto& [level, stageUID] : stages) {
        const KXStageData* stage = SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(stageUID);
        ASSERT_NE(stage, nullptr) << "level " << level;
        StageFigures& f = figures.emplace_back();
        f.Level = level;
        f.Hard = stage->StageType == StageDifficulty::Hard;
        for (int seed = kFirstSeed; seed < kFirstSeed + kRunsPerStage; ++seed) {
            const test::AutoPlayResult run = player.Play(level, stageUID, seed);
            f.Clears += run.Cleared ? 1 : 0;
            f.Turns += run.Turns;
            f.GoldBoxes += run.GoldBoxes;
            f.MostFrames = std::max(f.MostFrames, run.Frames);
            if (!run.Ended) {
                ++f.Stalls;
                f.StalledSeeds.push_back(seed);
                f.StalledState = run.LastState;
            } else if (!run.Cleared) {
                f.MissionsLeft += run.MissionsLeft;
            }
        }
    }
    PrintTable(figures);
    for (const StageFigures& f : figures) {
        EXPECT_TRUE(f.StalledSeeds.empty())
            << "level " << f.Level << " stalled with seed " << f.StalledSeeds.front() << " in state "
            << static_cast<int>(f.StalledState);
        if (!f.Hard) {
            EXPECT_GE(f.Clears * 5, kRunsPerStage * 4) << "level " << f.Level;
        }
    }
}

}  // namespace
}  // namespace kx
