/*
 * Checks the content of the stage tables and plays nothing: one test asks that the field's stages
 * between them show each listed board feature and mission kind, the other that skills have
 * demonstration stages of their own. Both load the tables through ContentTables, which publishes
 * them for the process, and then read stages through the SingletonHelper categories, so that
 * object has to stay alive while the stage pointers are used. The feature test is a list of names
 * and predicates, built on small helpers that walk a stage's blocks, round missions and moving
 * walks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/StageCategory.h"
#include "tests/content/support/StageAutoPlay.h"

namespace kx {
namespace {

// KX_SOURCE_DIR names the source root. Without it the path becomes ./data, so the test then has to
// be started from that root.
std::string DataDir() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/data";
}

// Stops at the first block that passes, and gives false for a stage with no blocks. The stage must
// have its LayerData.
bool AnyBlock(const KXStageData& stage, const std::function<bool(const KXBlockInfo&)>& test) {
    for (const auto& block : stage.LayerData->BlockList) {
        if (test(*block)) {
            return true;
        }
    }
    return false;
}

// Looks through the missions of every round, so a kind that is asked for only in a late round
// still counts.
bool AnyMission(const KXStageData& stage, const std::function<bool(const KXRoundMissionData&)>& test) {
    for (const auto& round : stage.StageRoundDataList) {
        for (const auto& mission : round->MissionDataList) {
            if (test(*mission)) {
                return true;
            }
        }
    }
    return false;
}

// An hp of 0 means any hit count: with 2, only a brick whose HP is exactly 2 matches, while a
// round wall asked for without hp matches whatever its HP is.
bool HasGimmick(const KXStageData& stage, GimmickType gimmick, std::int32_t hp = 0) {
    return AnyBlock(
        stage, [&](const KXBlockInfo& b) { return b.BlockTypeExt == gimmick && (hp == 0 || b.HP == hp); });
}

bool HasWalk(const KXStageData& stage, bool closed) {
    for (const auto& walk : stage.LayerData->MovingWalkInfoList) {
        const auto& cells = walk->CoordInfoList;
        const int dx = cells.front()->X - cells.back()->X;
        const int dy = cells.front()->Y - cells.back()->Y;
        // A walk counts as closed when its last cell is a direct neighbour of its first. Ends at
        // (2,3) and (2,4) give 0 + 1 = 1, closed; ends at (0,0) and (3,0) give 9, and diagonal
        // neighbours give 2, both open. The walk needs at least one cell, since front and back are
        // read.
        if ((dx * dx + dy * dy == 1) == closed) {
            return true;
        }
    }
    return false;
}

// The field's stages together show every board feature the rules know, so each can be seen in play.
TEST(StageCoverageTest, TheFieldShowsEveryBoardFeatureAndMissionKind) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    std::vector<const KXStageData*> stages;
    for (const auto& [level, uid] : tables.FieldStages()) {
        stages.push_back(SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(uid));
        // A level whose stage is absent ends the test here, before the predicates below
        // dereference the pointer.
        ASSERT_NE(stages.back(), nullptr) << level;
    }
    using Feature = std::function<bool(const KXStageData&)>;
    // Each name ends the failure message "no field stage has ...", so it is worded as a noun
    // phrase. A feature is looked for only if it has a row here.
    const std::vector<std::pair<std::string, Feature>> features = {
        {"a hole",
         [](const KXStageData& s) {
             return AnyBlock(s, [](const KXBlockInfo& b) { return b.BlockType == BlockType::Unusable; });
         }},
        {"nine columns", [](const KXStageData& s) { return s.LayerData->SizeX == 9; }},
        {"a brick of 1 hit", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_Brick, 1); }},
        {"a brick of 2 hits", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_Brick, 2); }},
        {"a brick of 3 hits", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_Brick, 3); }},
        {"a round wall", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_RoundWall); }},
        {"a present box", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_PresentBox); }},
        {"a power plant", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_Powerplant); }},
        {"a transmission tower",
         [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_TransmissionTower); }},
        {"a merge block", [](const KXStageData& s) { return HasGimmick(s, GimmickType::G_VezidErere); }},
        {"a bubble",
         [](const KXStageData& s) {
             return AnyBlock(s, [](const KXBlockInfo& b) { return b.BlockPropType == PropType::Bubble; });
         }},
        {"ice",
         [](const KXStageData& s) {
             return AnyBlock(s, [](const KXBlockInfo& b) { return b.BlockPropType == PropType::Ice; });
         }},
        {"a portal", [](const KXStageData& s) { return !s.LayerData->PortalList.empty(); }},
        {"a closed moving walk", [](const KXStageData& s) { return HasWalk(s, true); }},
        {"an open moving walk", [](const KXStageData& s) { return HasWalk(s, false); }},
        {"a moving walk that skips a position",
         [](const KXStageData& s) {
             for (const auto& walk : s.LayerData->MovingWalkInfoList) {
                 for (const auto& cell : walk->CoordInfoList) {
                     // One skipped position anywhere on one of the stage's walks is enough.
                     if (cell->MovingwalkType == MovingWalkType::NotFill) {
                         return true;
                     }
                 }
             }
             return false;
         }},
        {"three rounds", [](const KXStageData& s) { return s.StageRoundDataList.size() >= 3; }},
        {"a Hard difficulty", [](const KXStageData& s) { return s.StageType == StageDifficulty::Hard; }},
        {"a colour mission",
         [](const KXStageData& s) {
             // Only Sky is looked for, so missions that ask for other colours do not satisfy this
             // row.
             return AnyMission(s, [](const KXRoundMissionData& m) { return m.BlockType == BlockType::Sky; });
         }},
        {"a merge mission",
         [](const KXStageData& s) {
             return AnyMission(s, [](const KXRoundMissionData& m) {
                 // VezidErereBlock0 counts here as no merge target; a mission with another value
                 // is taken as a merge mission.
                 return m.MatchBlockType != VezidErereBlockType::VezidErereBlock0;
             });
         }},
        {"a brick mission",
         [](const KXStageData& s) {
             return AnyMission(
                 s, [](const KXRoundMissionData& m) { return m.BlockTypeExt == GimmickType::G_Brick; });
         }},
        {"a bubble mission",
         [](const KXStageData& s) {
             return AnyMission(
                 s, [](const KXRoundMissionData& m) { return m.BlockPropType == PropType::Bubble; });
         }},
        {"an ice mission",
         [](const KXStageData& s) {
             return AnyMission(s,
                               [](const KXRoundMissionData& m) { return m.BlockPropType == PropType::Ice; });
         }},
    };
    for (const auto& [name, feature] : features) {
        bool seen = false;
        for (const KXStageData* stage : stages) {
            // Once a stage has shown the feature, the short circuit skips the predicate for the
            // rest of the stages.
            seen = seen || feature(*stage);
        }
        // An expectation and not an assertion, so one run names all the features that the field
        // lacks.
        EXPECT_TRUE(seen) << "no field stage has " << name;
    }
}

// Each skill's explain popup shows its demonstration on a stage of its own.
TEST(StageCoverageTest, EverySkillHasADemonstrationStageOfItsOwn) {
    test::ContentTables tables(DataDir());
    ASSERT_TRUE(tables.IsLoaded()) << tables.Error();
    // Collected first so that each demonstration stage can be checked against the field: a stage
    // the player meets there must not double as a demonstration.
    std::set<std::uint32_t> fieldStages;
    for (const auto& [level, uid] : tables.FieldStages()) {
        fieldStages.insert(uid);
    }
    std::set<std::uint32_t> demos;
    for (const auto& [uid, skill] : SingletonHelper<KXSkillCategory>::Instance()->Datas) {
        // insert reports false in second when the id is already in the set, so the failure names
        // the later of two skills that point to one stage.
        EXPECT_TRUE(demos.insert(skill->ExplainStageMapUID).second) << "skill " << uid << " shares its stage";
        EXPECT_EQ(fieldStages.count(skill->ExplainStageMapUID), 0u) << "skill " << uid;
        const KXStageData* stage =
            SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(skill->ExplainStageMapUID);
        // Has to come before the size check, which reads through the pointer.
        ASSERT_NE(stage, nullptr) << "skill " << uid;
        EXPECT_LE(stage->LayerData->SizeX, 7) << "skill " << uid;
    }
    // Also catches an empty skill table, for which the loop above would check nothing and pass.
    // Adding or removing a skill means changing this number.
    EXPECT_EQ(demos.size(), 11u);
}

}  // namespace
}  // namespace kx
