#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/util/Crc32.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/controller/IngameStageParts.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "tables/records/StageCategory.h"
#include "tables/records/StageRecords.h"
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

void ExpectSameStart(const test::AutoPlayResult& reused, const test::AutoPlayResult& fresh) {
    EXPECT_EQ(reused.BoardDigest, fresh.BoardDigest);
    EXPECT_EQ(reused.MissionsLeft, fresh.MissionsLeft);
    EXPECT_EQ(reused.Rounds, fresh.Rounds);
    EXPECT_EQ(reused.Turns, fresh.Turns);
    EXPECT_EQ(reused.Score, fresh.Score);
    EXPECT_EQ(reused.RewardMaterial, fresh.RewardMaterial);
    EXPECT_EQ(reused.Seed, fresh.Seed);
    EXPECT_EQ(reused.Frames, fresh.Frames);
    EXPECT_EQ(reused.LastState, fresh.LastState);
}

// After a won stage, a lost one, one the player quit and a resumed one, the next stage starts on the managers
// they left exactly as on new ones: the same board, missions, counters and seed, when it first waits, and
// the same first move from the auto-play's advisors, AI table and start parameters that stage left.
TEST(StageAfterStageTest, AStageStartsOnTheManagersAnEndedStageLeftAsOnNewOnes) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    const auto stages = tables.FieldStages();
    ASSERT_GE(stages.size(), 21u);
    test::StageAutoPlayer player;
    const auto run = [&](std::size_t index, std::int32_t seed, const test::StageRun& how) {
        return player.Run(stages[index].first, stages[index].second, seed, how);
    };
    const std::size_t entered[] = {0, 15};
    // Entered and left when it first waits, and after the auto-play's first move.
    const std::int32_t turnsPlayed[] = {0, 1};
    std::vector<test::AutoPlayResult> fresh;
    for (const std::size_t index : entered) {
        for (const std::int32_t turns : turnsPlayed) {
            const auto holders = EmptyTheShelf();
            fresh.push_back(run(index, 3, test::StageAutoPlayer::Stopping(turns)));
            ASSERT_EQ(fresh.back().LastState, IngameState::InputIdle);
            ASSERT_EQ(fresh.back().Turns, turns);
        }
    }
    const test::StageRun toTheEnd = {
        test::StageAutoPlayer::kNewPlayerGold, test::StageAutoPlayer::kDefaultFrameBudget, -1, {}};
    std::vector<IngameCommand> quitMoves;
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"won", [&] { EXPECT_TRUE(run(0, 1, toTheEnd).Cleared); }},
        // Level 15 with seed 1 runs out of swaps and gold boxes.
        {"lost",
         [&] {
             const test::AutoPlayResult lost = run(14, 1, toTheEnd);
             EXPECT_TRUE(lost.Ended && !lost.Cleared);
         }},
        {"quit",
         [&] {
             const test::AutoPlayResult quit = run(20, 5, test::StageAutoPlayer::Stopping(3));
             EXPECT_EQ(quit.Turns, 3);
             quitMoves = quit.Commands;
         }},
        {"resumed",
         [&] {
             ASSERT_FALSE(quitMoves.empty());
             EXPECT_EQ(run(20, 5, test::StageAutoPlayer::Stopping(3, quitMoves)).Turns, 3);
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        std::size_t next = 0;
        for (const std::size_t index : entered) {
            for (const std::int32_t turns : turnsPlayed) {
                SCOPED_TRACE("level " + std::to_string(index + 1) + ", turns " + std::to_string(turns));
                ending();
                ASSERT_GE(IngameStageParts::ShelvedCount(), 1u);
                ExpectSameStart(run(index, 3, test::StageAutoPlayer::Stopping(turns)), fresh[next++]);
            }
        }
    }
}

// The CRC-32 of a stage's block rows, ten bytes each, as a resume record must carry it.
std::uint32_t LayoutCrcOf(std::uint32_t stageUID) {
    const KXStageData* stage = SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(stageUID);
    std::vector<std::uint8_t> bytes;
    for (const auto& row : stage->LayerData->BlockList) {
        for (const std::int32_t value :
             {static_cast<std::int32_t>(row->BlockType), static_cast<std::int32_t>(row->BlockTypeExt),
              static_cast<std::int32_t>(row->BlockPropType), row->HP, row->PropHP, row->Value01, row->Value02,
              row->Value03, row->X, row->Y}) {
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
    }
    Crc32::Accumulator crc;
    crc.Append(bytes);
    return crc.GetValue();
}

// The start parameters of a stage entered again, after others or straight after itself, carry the layout
// CRC of that stage's own rows, which its resume record keeps.
TEST(StageAfterStageTest, AStageEnteredAfterOthersCarriesItsOwnLayoutCrc) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    const auto stages = tables.FieldStages();
    ASSERT_GE(stages.size(), 21u);
    const std::size_t entered[] = {0, 15, 0, 0, 20, 15};
    for (const std::size_t index : entered) {
        IngameStartParams params;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, stages[index].second));
        EXPECT_EQ(params.StageSetup.LayoutCrc, LayoutCrcOf(stages[index].second)) << "level " << index + 1;
    }
}

}  // namespace
}  // namespace kx
